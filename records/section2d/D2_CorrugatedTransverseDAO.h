// A transverse corrugated component: dimensions, thickness, material, seven
// single panel ids, the panel and geometry id lists, sealing and support settings.
#pragma once

#include "Export.h"
#include "IdList.h"
#include "Record.h"

// Panel ids are held in two forms, seven numbered ints and one text list, and both are stored.
// Changing one form does not change the other.
class QEM_API D2_CorrugatedTransverseDAO : public subDBDAO {
public:
    double b1 = 0.0;
    double b2 = 0.0;
    double b3 = 0.0;
    double b4 = 0.0;
    double c = 0.0;
    double dx = 0.0;
    double dy = 0.0;
    std::string geoIDs;
    double h1 = 0.0;
    double h2 = 0.0;
    double h3 = 0.0;
    double h4 = 0.0;
    double h5 = 0.0;
    double hg = 0.0;
    int manufactureType = 0;
    int materialID = 0;
    int orient = 0;
    // The numbered ids start at 0, so an unset position reads as 0.
    int panelID1 = 0;
    int panelID2 = 0;
    int panelID3 = 0;
    int panelID4 = 0;
    int panelID5 = 0;
    int panelID6 = 0;
    int panelID7 = 0;
    // The id list as one text value; panelID1 to panelID7 are separate columns.
    std::string panelIDs;
    std::string panelInfo;
    int paraID = 0;
    int sealing = 0;
    int sealingType = 0;
    int sectionID = 0;
    int support = 0;
    double thick = 0.0;
    int type = 0;

    QEM_RECORD(D2_CorrugatedTransverseDAO)
    static ResultMsg FindBySectionID(int sectionID, std::list<D2_CorrugatedTransverseDAO*>& out);
    static ResultMsg FindByParaID(int paraID, std::list<D2_CorrugatedTransverseDAO*>& out);
    // Each pair names a list and the text field behind it, so the second argument must match the
    // member's name exactly.
    QEM_ID_LIST_PAIR(PanelIDs, panelIDs)
    QEM_ID_LIST_PAIR(GeoIDs, geoIDs)
};

QEM_MAPPER(D2_CorrugatedTransverseMapper, D2_CorrugatedTransverseDAO, subDBMapper)

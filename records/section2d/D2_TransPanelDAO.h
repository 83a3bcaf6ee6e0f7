// A transverse panel of a section (CSectionID_34 names the section). It keeps
// six id lists; the member of CHoleIDs_65 is declared last.
#pragma once

#include "Export.h"
#include "IdList.h"
#include "Record.h"

#include <list>
#include <string>

class QEM_API D2_TransPanelDAO : public subDBDAO {
public:
    int appID = 0;
    std::string description;
    int geomID = 0;
    std::string geometryIDs;
    std::string longPanelInIDs;
    std::string longPanelOutIDs;
    std::string longStiffenerIDs;
    std::string seamIDs;
    int sectionID = 0;
    std::string shipStructureID;
    int type = 2;
    std::string holeIDs;

    D2_TransPanelDAO();
    QEM_RECORD(D2_TransPanelDAO)
    static ResultMsg FindBySectionID(int sectionID, std::list<D2_TransPanelDAO*>& out);
    static ResultMsg FindByType(int type, std::list<D2_TransPanelDAO*>& out);
    QEM_ID_LIST_PAIR(GeometryIDs, geometryIDs)
    QEM_ID_LIST_PAIR(HoleIDs, holeIDs)
    QEM_ID_LIST_PAIR(LongPanelInIDs, longPanelInIDs)
    QEM_ID_LIST_PAIR(LongPanelOutIDs, longPanelOutIDs)
    QEM_ID_LIST_PAIR(LongStiffenerIDs, longStiffenerIDs)
    QEM_ID_LIST_PAIR(SeamIDs, seamIDs)
};

QEM_MAPPER(D2_TransPanelMapper, D2_TransPanelDAO, subDBMapper)

// A parametric web frame: twelve heights H1..H12 and twelve radii R1..R12
// (separate members), types, selection and the panel and geometry id lists.
// The geometry pair keeps the name GeoIDs although its column is CGeomIDs_62.
#pragma once

#include "Export.h"
#include "IdList.h"
#include "Record.h"

class QEM_API D2_Para_WebFrameDAO : public subDBDAO {
public:
    std::string geomIDs;
    double h1 = 0.0;
    double h10 = 0.0;
    double h11 = 0.0;
    double h12 = 0.0;
    double h2 = 0.0;
    double h3 = 0.0;
    double h4 = 0.0;
    double h5 = 0.0;
    double h6 = 0.0;
    double h7 = 0.0;
    double h8 = 0.0;
    double h9 = 0.0;
    std::string panelIDs;
    int paraID = 0;
    double r1 = 0.0;
    double r10 = 0.0;
    double r11 = 0.0;
    double r12 = 0.0;
    double r2 = 0.0;
    double r3 = 0.0;
    double r4 = 0.0;
    double r5 = 0.0;
    double r6 = 0.0;
    double r7 = 0.0;
    double r8 = 0.0;
    double r9 = 0.0;
    int sectionID = 0;
    std::string selectedGeomIDs;
    std::string selectedtype1;
    int type1 = 0;
    int type2 = 0;

    QEM_RECORD(D2_Para_WebFrameDAO)
    static ResultMsg FindBySectionID(int sectionID, std::list<D2_Para_WebFrameDAO*>& out);
    static ResultMsg FindByParaID(int paraID, std::list<D2_Para_WebFrameDAO*>& out);
    QEM_ID_LIST_PAIR(PanelIDs, panelIDs)
    QEM_ID_LIST_PAIR(GeoIDs, geomIDs)
};

QEM_MAPPER(D2_Para_WebFrameMapper, D2_Para_WebFrameDAO, subDBMapper)

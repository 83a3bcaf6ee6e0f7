// A parametric bracket: frame heights, thickness, material, cross point and
// the texts of the parts it connects. CPanelIDs_52 is a plain text here.
#pragma once

#include "Export.h"
#include "Record.h"

class QEM_API D2_Para_BracketDAO : public subDBDAO {
public:
    double bracketFrameH1 = 0.0;
    double bracketFrameH2 = 0.0;
    int bracketMaterialID = 0;
    double bracketT = 0.0;
    double crossX = 0.0;
    double crossY = 0.0;
    std::string hopperIDs;
    std::string panelIDs;
    int paraID = 0;
    int sectionID = 0;
    std::string selectedGeomIDs1;
    std::string selectedGeomIDs2;
    int selectedType1 = 0;
    int selectedType2 = 0;
    std::string shellID;
    std::string stiffID1;
    std::string stiffID2;

    QEM_RECORD(D2_Para_BracketDAO)
    static ResultMsg FindBySectionID(int sectionID, std::list<D2_Para_BracketDAO*>& out);
    static ResultMsg FindByParaID(int paraID, std::list<D2_Para_BracketDAO*>& out);
};

QEM_MAPPER(D2_Para_BracketMapper, D2_Para_BracketDAO, subDBMapper)

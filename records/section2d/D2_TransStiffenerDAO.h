// A stiffener of a transverse panel (CPanelID_27 names the panel).
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>
#include <string>

// Links to other records are plain integers that start at 0, so a new stiffener belongs to no
// particular panel until panelID is set.
class QEM_API D2_TransStiffenerDAO : public subDBDAO {
public:
    double angle = 0.0;
    double angle1 = 0.0;
    double angle2 = 0.0;
    int appID = 0;
    int backEndID = 0;
    double bendReducFactor = 0.0;
    int bucklingType = 0;
    int foreEndID = 0;
    int geomID = 0;
    // A text beside the single integer geomID, stored in its own column. It has no id-list pair in
    // this class, so callers work on the string directly.
    std::string geomIDs;
    int groupNumber = 0;
    int holeID = 0;
    double leftSpace = 0.0;
    int longPanelID1 = 0;
    int longPanelID2 = 0;
    int longStifferID1 = 0;
    int longStifferID2 = 0;
    int materailID = 0;
    int panelID = 0;
    int polygonID = 0;
    int profileID = 0;
    double rightSpace = 0.0;
    double shearReducFactor = 0.0;
    int side = 0;
    int singleShell = 0;
    double span = 0.0;
    int stiffenerType = 0;
    int stiffnerNameNumber = 0;
    // Text, whereas stiffenerType is a number.
    std::string transStiffenerStyle;
    int transStifferID1 = 0;
    int transStifferID2 = 0;
    int webBackEndID = 0;
    double webDirX = 0.0;
    double webDirY = 0.0;
    double webDirZ = 0.0;
    int webForeEndID = 0;

    D2_TransStiffenerDAO();
    QEM_RECORD(D2_TransStiffenerDAO)
    static ResultMsg FindByPanelID(int panelID, std::list<D2_TransStiffenerDAO*>& out);
    // Acts on the panel given as argument, which need not be the one in this object's panelID.
    ResultMsg delAllByPanelID(int panelID, int noCommit);
};

QEM_MAPPER(D2_TransStiffenerMapper, D2_TransStiffenerDAO, subDBMapper)

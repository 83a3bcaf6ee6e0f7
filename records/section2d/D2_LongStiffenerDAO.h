// A longitudinal stiffener on a panel (CPanelID_27 names the panel).
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>
#include <string>

// Carries one stiffener row in memory: its geometry, end and cutout codes, and the numbers that
// tie it to a panel, profile, material and PSMPMA item. Every member has a start value, so a new
// object is fully defined before it is filled.
class QEM_API D2_LongStiffenerDAO : public subDBDAO {
public:
    double angle = 0.0;
    double angle2 = 0.0;
    int angleDefineType = 0;
    int appID = 0;
    int backCutout = 0;
    int backEndID = 0;
    double bendReducFactor = 0.0;
    int bucklingType = 0;
    int endFixedForm = 0;
    int foreCutout = 0;
    int foreEndID = 0;
    int gapless = 0;
    // The one number here that starts at -1, which keeps a new stiffener distinct from one put in
    // group 0.
    int groupNumber = -1;
    double leftSpace = 0.0;
    double length = 0.0;
    int materailID = 0;
    int multilineID = 0;
    int pSMPMAID = 0;
    int pSMPMAType = 0;
    int panelID = 0;
    int point1ID = 0;
    int profileID = 0;
    double rightSpace = 0.0;
    double shearReducFactor = 0.0;
    int side = 0;
    int singleShell = 0;
    double span = 0.0;
    int stiffnerNameNumber = 0;
    int webBackEndID = 0;
    int webForeEndID = 0;

    D2_LongStiffenerDAO();
    QEM_RECORD(D2_LongStiffenerDAO)
    static ResultMsg FindByPanelID(int panelID, std::list<D2_LongStiffenerDAO*>& out);
    // The list holds raw pointers, so clearing it does not delete the records.
    static ResultMsg FindByPSMPMAID(int pSMPMAID, std::list<D2_LongStiffenerDAO*>& out);
    static ResultMsg FindByPSMPMAType(int pSMPMAType, std::list<D2_LongStiffenerDAO*>& out);
    ResultMsg delAllByPanelID(int panelID, int noCommit);
};

QEM_MAPPER(D2_LongStiffenerMapper, D2_LongStiffenerDAO, subDBMapper)

// A plate strake of a longitudinal panel (CPanelID_27 names the panel).
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>
#include <string>

// Holds one plate row in memory, with its reduction factors, material and rule numbers, and gives
// access to the other plates of a panel.
class QEM_API D2_LongPlateDAO : public subDBDAO {
public:
    int appID = 0;
    double bendReducFactor = 0.0;
    double lengthEnd = 0.0;
    double lengthStart = 0.0;
    int materailID = 0;
    int panelID = 0;
    int ruleID = 0;
    double shearReducFactor = 0.0;
    double thickness = 0.0;
    double width = 0.0;

    D2_LongPlateDAO();
    QEM_RECORD(D2_LongPlateDAO)
    static ResultMsg FindByPanelID(int panelID, std::list<D2_LongPlateDAO*>& out);
    // Not static, unlike the finder: a caller needs a plate object even to clear a whole panel.
    ResultMsg delAllByPanelID(int panelID, int noCommit);
};

QEM_MAPPER(D2_LongPlateMapper, D2_LongPlateDAO, subDBMapper)

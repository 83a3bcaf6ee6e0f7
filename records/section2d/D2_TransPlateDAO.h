// A plate of a transverse panel (CPanelID_43 names the panel). GeomID_43 and
// RuleID_43 are column names without the leading "C".
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>
#include <string>

class QEM_API D2_TransPlateDAO : public subDBDAO {
public:
    int appID = 0;
    double bendReduceFactor = 0.0;
    int materailID = 0;
    int panelID = 0;
    double shearReduceFactor = 0.0;
    double thickness = 0.0;
    int geomID = 0;
    int ruleID = 0;

    D2_TransPlateDAO();
    QEM_RECORD(D2_TransPlateDAO)
    static ResultMsg FindByPanelID(int panelID, std::list<D2_TransPlateDAO*>& out);
    ResultMsg delAllByPanelID(int panelID, int noCommit);
};

QEM_MAPPER(D2_TransPlateMapper, D2_TransPlateDAO, subDBMapper)

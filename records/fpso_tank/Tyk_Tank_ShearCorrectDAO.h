// Shear-correction values of one tank.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>

// A new record starts with zeros throughout, location included, so a location of 0 may mean either
// a stored value or one that nobody has set yet.
class QEM_API Tyk_Tank_ShearCorrectDAO : public subDBDAO {
public:
    double aq_n50 = 0.0;
    double at_n50 = 0.0;
    double ipm_n50 = 0.0;
    int location = 0;
    int nFloor = 0;
    int nS = 0;
    int tankID = 0;
    double vcwbt = 0.0;

    QEM_RECORD(Tyk_Tank_ShearCorrectDAO)
    static ResultMsg FindByTankID(int tankID, std::list<Tyk_Tank_ShearCorrectDAO*>& out);
};

QEM_MAPPER(Tyk_Tank_ShearCorrectMapper, Tyk_Tank_ShearCorrectDAO, subDBMapper)

// The sloshing detail of one tank.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

// Starts the numbers at zero and hfill as empty text.
class QEM_API Tyk_Tank_Sloshing_DetailDAO : public subDBDAO {
public:
    double agrd = 0.0;
    double awf = 0.0;
    double awl = 0.0;
    double awt = 0.0;
    int bPart = 0;
    double btk_h = 0.0;
    // Text, not a number: compared as strings, "10" sorts before "9".
    std::string hfill;
    double ltk_h = 0.0;
    int tankID = 0;

    QEM_RECORD(Tyk_Tank_Sloshing_DetailDAO)
};

QEM_MAPPER(Tyk_Tank_Sloshing_DetailMapper, Tyk_Tank_Sloshing_DetailDAO, subDBMapper)

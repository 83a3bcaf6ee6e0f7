// The sloshing data of one tank.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>
#include <string>

// The tank is an integer id but the section is text, so the two cannot be handled alike.
class QEM_API Tyk_Tank_SloshingDAO : public subDBDAO {
public:
    int tankID = 0;
    int bCellular = 0;
    int nwt = 0;
    int nwf = 0;
    int nwl = 0;
    int ngrd = 0;
    // Text here, while Tyk_Tank_ReftsecDAO keeps its section ids as ints; convert before
    // comparing.
    std::string tsecID;

    QEM_RECORD(Tyk_Tank_SloshingDAO)
    static ResultMsg FindByTankID(int tankID, std::list<Tyk_Tank_SloshingDAO*>& out);
};

QEM_MAPPER(Tyk_Tank_SloshingMapper, Tyk_Tank_SloshingDAO, subDBMapper)

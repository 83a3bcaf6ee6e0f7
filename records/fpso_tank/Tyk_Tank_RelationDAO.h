// One geometry element of one section with its three tank ids.
#pragma once

#include "Export.h"
#include "Record.h"

class QEM_API Tyk_Tank_RelationDAO : public subDBDAO {
public:
    int btsec = 0;
    int geomID = 0;
    int tankIDAft = 0;
    int tankIDFore = 0;
    int tankIDMID = 0;
    int tsecID = 0;

    QEM_RECORD(Tyk_Tank_RelationDAO)
};

QEM_MAPPER(Tyk_Tank_RelationMapper, Tyk_Tank_RelationDAO, subDBMapper)

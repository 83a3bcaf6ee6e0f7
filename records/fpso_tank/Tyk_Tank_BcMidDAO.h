// Five bulk-carrier mid values, with no tank column.
#pragma once

#include "Export.h"
#include "Record.h"

class QEM_API Tyk_Tank_BcMidDAO : public subDBDAO {
public:
    double lh = 0.0;
    double bh = 0.0;
    double hhpu = 0.0;
    double vhc = 0.0;
    double s0 = 0.0;

    QEM_RECORD(Tyk_Tank_BcMidDAO)
};

QEM_MAPPER(Tyk_Tank_BcMidMapper, Tyk_Tank_BcMidDAO, subDBMapper)

// Load of one cargo hold or tank.
// Columns are written in declaration order, not in name order.
#pragma once

#include "Export.h"
#include "Record.h"

class QEM_API Csr_Cargohold_LoadDAO : public subDBDAO {
public:
    int tankID = 0;
    int load_scenario_type = 0;
    int lc_type = 0;
    double mh = 0.0;
    double mhd = 0.0;
    double m = 0.0;
    double rhoc = 0.0;
    double psi = 0.0;
    double perm = 0.0;

    QEM_RECORD(Csr_Cargohold_LoadDAO)
};

QEM_MAPPER(Csr_Cargohold_LoadMapper, Csr_Cargohold_LoadDAO, subDBMapper)

// Densities of one oil tank.
// Columns are written in declaration order, not in name order.
#pragma once

#include "Export.h"
#include "Record.h"

class QEM_API Csr_Oiltank_LoadDAO : public subDBDAO {
public:
    int tankID = 0;
    int use_same_value = 0;
    double rho_ls = 0.0;
    double rho_lf = 0.0;
    double rho_part = 0.0;

    QEM_RECORD(Csr_Oiltank_LoadDAO)
};

QEM_MAPPER(Csr_Oiltank_LoadMapper, Csr_Oiltank_LoadDAO, subDBMapper)

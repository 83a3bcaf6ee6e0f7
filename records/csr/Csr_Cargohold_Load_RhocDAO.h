// Alternative and homogeneous cargo densities; no key column, any number of rows.
#pragma once

#include "Export.h"
#include "Record.h"

class QEM_API Csr_Cargohold_Load_RhocDAO : public subDBDAO {
public:
    double alt_max_dens = 0.0;
    double alt_min_dens = 0.0;
    double homo_max_dens = 0.0;

    QEM_RECORD(Csr_Cargohold_Load_RhocDAO)
};

QEM_MAPPER(Csr_Cargohold_Load_RhocMapper, Csr_Cargohold_Load_RhocDAO, subDBMapper)

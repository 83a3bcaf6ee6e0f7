/*
 * Binds the three cargo densities to their columns; no column tells which hold a row belongs to.
 */
#include "Csr_Cargohold_Load_RhocDAO.h"

QEM_COLUMNS(Csr_Cargohold_Load_RhocDAO, Csr_Cargohold_Load_RhocMapper, "T_Csr_Cargohold_Load_Rhoc_22",
    col("CAlt_max_dens_22", &Csr_Cargohold_Load_RhocDAO::alt_max_dens),
    col("CAlt_min_dens_22", &Csr_Cargohold_Load_RhocDAO::alt_min_dens),
    col("CHomo_max_dens_22", &Csr_Cargohold_Load_RhocDAO::homo_max_dens))

/*
 * Binds the oil tank densities, their tank id and the use_same_value setting to one table, without
 * an index on the tank id.
 */
#include "Csr_Oiltank_LoadDAO.h"

QEM_COLUMNS(Csr_Oiltank_LoadDAO, Csr_Oiltank_LoadMapper, "T_Csr_Oiltank_Load_13",
    col("CTankID_13", &Csr_Oiltank_LoadDAO::tankID),
    col("CUse_same_value_13", &Csr_Oiltank_LoadDAO::use_same_value),
    col("CRho_ls_13", &Csr_Oiltank_LoadDAO::rho_ls),
    col("CRho_lf_13", &Csr_Oiltank_LoadDAO::rho_lf),
    col("CRho_part_13", &Csr_Oiltank_LoadDAO::rho_part))

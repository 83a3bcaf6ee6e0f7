/*
 * Binds the cargo hold load record to its table, one column per declared field.
 */
#include "Csr_Cargohold_LoadDAO.h"

// All nine fields of the class are listed. A field added to the class is stored only once it has
// its own col() entry here.
QEM_COLUMNS(Csr_Cargohold_LoadDAO, Csr_Cargohold_LoadMapper, "T_Csr_Cargohold_Load_13",
    col("CTankID_13", &Csr_Cargohold_LoadDAO::tankID),
    col("CLoad_scenario_type_13", &Csr_Cargohold_LoadDAO::load_scenario_type),
    col("CLc_type_13", &Csr_Cargohold_LoadDAO::lc_type),
    col("CMh_13", &Csr_Cargohold_LoadDAO::mh),
    col("CMhd_13", &Csr_Cargohold_LoadDAO::mhd),
    col("CM_13", &Csr_Cargohold_LoadDAO::m),
    col("CRhoc_13", &Csr_Cargohold_LoadDAO::rhoc),
    col("CPsi_13", &Csr_Cargohold_LoadDAO::psi),
    col("CPerm_13", &Csr_Cargohold_LoadDAO::perm))

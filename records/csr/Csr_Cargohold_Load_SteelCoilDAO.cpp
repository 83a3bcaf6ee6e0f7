/*
 * Binds the steel-coil record to its table, with the entries sorted by field name.
 */
#include "Csr_Cargohold_Load_SteelCoilDAO.h"

// The column of llp ends in _18 while the table and the other columns end in _13. Each column name
// is a literal of its own, so the suffix cannot be derived from the table name. tankID carries no
// index() mark here.
QEM_COLUMNS(Csr_Cargohold_Load_SteelCoilDAO, Csr_Cargohold_Load_SteelCoilMapper, "T_Csr_Cargohold_Load_SteelCoil_13",
    col("CArrangement_13", &Csr_Cargohold_Load_SteelCoilDAO::arrangement),
    col("CBdun_13", &Csr_Cargohold_Load_SteelCoilDAO::bdun),
    col("CDsc_13", &Csr_Cargohold_Load_SteelCoilDAO::dsc),
    col("CIs_onekeycoil_13", &Csr_Cargohold_Load_SteelCoilDAO::is_onekeycoil),
    col("CKeycoil_position_13", &Csr_Cargohold_Load_SteelCoilDAO::keycoil_position),
    col("CLc_name_13", &Csr_Cargohold_Load_SteelCoilDAO::lc_name),
    col("CLlp_18", &Csr_Cargohold_Load_SteelCoilDAO::llp),
    col("CLst_13", &Csr_Cargohold_Load_SteelCoilDAO::lst),
    col("CN1_13", &Csr_Cargohold_Load_SteelCoilDAO::n1),
    col("CN3_13", &Csr_Cargohold_Load_SteelCoilDAO::n3),
    col("CTankID_13", &Csr_Cargohold_Load_SteelCoilDAO::tankID),
    col("CW_13", &Csr_Cargohold_Load_SteelCoilDAO::w),
    col("CZ_13", &Csr_Cargohold_Load_SteelCoilDAO::z))

/*
 * Binds a named set of S20 parameters to table T_Tyk_Tank_S20_Param_11.
 */
#include "Tyk_Tank_S20_ParamDAO.h"

// The name column points at DAO::name because the field is inherited; dropping that entry would
// leave the name out of this list.
QEM_COLUMNS(Tyk_Tank_S20_ParamDAO, Tyk_Tank_S20_ParamMapper, "T_Tyk_Tank_S20_Param_11",
    col("CName_11", &DAO::name),
    col("CHdb_11", &Tyk_Tank_S20_ParamDAO::hdb),
    col("CHomo_dens_11", &Tyk_Tank_S20_ParamDAO::homo_dens),
    col("CNon_homo_dens_11", &Tyk_Tank_S20_ParamDAO::non_homo_dens),
    col("CSg_11", &Tyk_Tank_S20_ParamDAO::sg),
    col("CPerm_homo_11", &Tyk_Tank_S20_ParamDAO::perm_homo),
    col("CPerm_non_homo_11", &Tyk_Tank_S20_ParamDAO::perm_non_homo),
    col("CIs_steel_11", &Tyk_Tank_S20_ParamDAO::is_steel))

/*
 * Binds the five mid values to table T_Tyk_Tank_BcMid_12, with no column marked as an index.
 */
#include "Tyk_Tank_BcMidDAO.h"

QEM_COLUMNS(Tyk_Tank_BcMidDAO, Tyk_Tank_BcMidMapper, "T_Tyk_Tank_BcMid_12",
    col("CLh_12", &Tyk_Tank_BcMidDAO::lh),
    col("CBh_12", &Tyk_Tank_BcMidDAO::bh),
    col("CHhpu_12", &Tyk_Tank_BcMidDAO::hhpu),
    col("CVhc_12", &Tyk_Tank_BcMidDAO::vhc),
    col("CS0_12", &Tyk_Tank_BcMidDAO::s0))

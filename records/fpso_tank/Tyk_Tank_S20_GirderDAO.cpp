/*
 * Binds the girder inputs to table T_Tyk_Tank_S20_Girder_11.
 */
#include "Tyk_Tank_S20_GirderDAO.h"

// The tank is stored as text in tank_name, so these rows cannot be matched directly with records
// that carry an integer tankID. No column is marked as an index.
QEM_COLUMNS(Tyk_Tank_S20_GirderDAO, Tyk_Tank_S20_GirderMapper, "T_Tyk_Tank_S20_Girder_11",
    col("CTank_name_11", &Tyk_Tank_S20_GirderDAO::tank_name),
    col("CGirder_name_11", &Tyk_Tank_S20_GirderDAO::girder_name),
    col("CHdb_11", &Tyk_Tank_S20_GirderDAO::hdb),
    col("CHh_11", &Tyk_Tank_S20_GirderDAO::hh),
    col("CT_11", &Tyk_Tank_S20_GirderDAO::t),
    col("CTh_11", &Tyk_Tank_S20_GirderDAO::th),
    col("CReh_11", &Tyk_Tank_S20_GirderDAO::reh),
    col("CReh_h_11", &Tyk_Tank_S20_GirderDAO::reh_h),
    col("CSymmetry_11", &Tyk_Tank_S20_GirderDAO::symmetry),
    col("CS_11", &Tyk_Tank_S20_GirderDAO::s),
    col("CEta2_11", &Tyk_Tank_S20_GirderDAO::eta2),
    col("CTc1_11", &Tyk_Tank_S20_GirderDAO::tc1),
    col("CTc2_11", &Tyk_Tank_S20_GirderDAO::tc2))

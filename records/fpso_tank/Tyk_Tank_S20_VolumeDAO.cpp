/*
 * Binds a named height and volume to a table, using the inherited name field.
 */
#include "Tyk_Tank_S20_VolumeDAO.h"

QEM_COLUMNS(Tyk_Tank_S20_VolumeDAO, Tyk_Tank_S20_VolumeMapper, "T_Tyk_Tank_S20_Volume_11",
    col("CName_11", &DAO::name),
    col("CH_11", &Tyk_Tank_S20_VolumeDAO::h),
    col("CVol_11", &Tyk_Tank_S20_VolumeDAO::vol))

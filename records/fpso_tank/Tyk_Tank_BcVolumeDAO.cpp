/*
 * Binds height, tank and volume to columns; the tank column ends in _18, not _12.
 */
#include "Tyk_Tank_BcVolumeDAO.h"

QEM_COLUMNS(Tyk_Tank_BcVolumeDAO, Tyk_Tank_BcVolumeMapper, "T_Tyk_Tank_BcVolume_12",
    col("CH_12", &Tyk_Tank_BcVolumeDAO::h),
    col("CTankID_18", &Tyk_Tank_BcVolumeDAO::tankID),
    col("CVol_12", &Tyk_Tank_BcVolumeDAO::vol))

/*
 * Ties bwl, draughtCid and frame to the columns of their export table.
 */
#include "Fpso_Ruled_Export_BwlDAO.h"

QEM_COLUMNS(Fpso_Ruled_Export_BwlDAO, Fpso_Ruled_Export_BwlMapper, "T_Fpso_Ruled_Export_Bwl_61",
    col("CBwl_61", &Fpso_Ruled_Export_BwlDAO::bwl),
    col("CDraughtCid_61", &Fpso_Ruled_Export_BwlDAO::draughtCid),
    col("CFrame_61", &Fpso_Ruled_Export_BwlDAO::frame))

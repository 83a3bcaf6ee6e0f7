/*
 * Maps an exported tank to a table of its own, using the same column names as the load export.
 */
#include "Fpso_Ruled_Export_TankDAO.h"

QEM_COLUMNS(Fpso_Ruled_Export_TankDAO, Fpso_Ruled_Export_TankMapper, "T_Fpso_Ruled_Export_Tank_61",
    col("CFrame_61", &Fpso_Ruled_Export_TankDAO::frame),
    col("CGx_61", &Fpso_Ruled_Export_TankDAO::gx),
    col("CGy_61", &Fpso_Ruled_Export_TankDAO::gy),
    col("CGz_61", &Fpso_Ruled_Export_TankDAO::gz),
    col("CName_61", &DAO::name))

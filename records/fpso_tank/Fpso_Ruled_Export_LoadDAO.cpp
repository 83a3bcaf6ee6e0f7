/*
 * Maps an exported load to its table; name is bound through DAO, the base that provides it.
 */
#include "Fpso_Ruled_Export_LoadDAO.h"

QEM_COLUMNS(Fpso_Ruled_Export_LoadDAO, Fpso_Ruled_Export_LoadMapper, "T_Fpso_Ruled_Export_Load_61",
    col("CFrame_61", &Fpso_Ruled_Export_LoadDAO::frame),
    col("CGx_61", &Fpso_Ruled_Export_LoadDAO::gx),
    col("CGy_61", &Fpso_Ruled_Export_LoadDAO::gy),
    col("CGz_61", &Fpso_Ruled_Export_LoadDAO::gz),
    col("CName_61", &DAO::name))

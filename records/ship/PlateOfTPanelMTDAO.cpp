/*
 * Maps a plate to T_PlateOfTPanelMT_103, with guid, material reference and thickness as texts and
 * y and z as reals.
 */
#include "PlateOfTPanelMTDAO.h"

QEM_COLUMNS(PlateOfTPanelMTDAO, PlateOfTPanelMTMapper, "T_PlateOfTPanelMT_103",
    col("CGuid_103", &PlateOfTPanelMTDAO::guid),
    col("CMaterialRef_103", &PlateOfTPanelMTDAO::materialRef),
    col("CThickness_103", &PlateOfTPanelMTDAO::thickness),
    col("CY_103", &PlateOfTPanelMTDAO::y),
    col("CZ_103", &PlateOfTPanelMTDAO::z))

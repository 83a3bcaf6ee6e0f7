/*
 * Maps two reals to T_PlateOfLPanelMT_103; no guid or material is stored.
 */
#include "PlateOfLPanelMTDAO.h"

QEM_COLUMNS(PlateOfLPanelMTDAO, PlateOfLPanelMTMapper, "T_PlateOfLPanelMT_103",
    col("CWidth_103", &PlateOfLPanelMTDAO::width),
    col("CThickness_103", &PlateOfLPanelMTDAO::thickness))

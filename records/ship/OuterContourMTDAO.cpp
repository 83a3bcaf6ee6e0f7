/*
 * Stores the panel references as one text column of T_OuterContourMT_103.
 */
#include "OuterContourMTDAO.h"

QEM_COLUMNS(OuterContourMTDAO, OuterContourMTMapper, "T_OuterContourMT_103",
    col("CLPanelRefIDList_103", &OuterContourMTDAO::lPanelRefIDList))

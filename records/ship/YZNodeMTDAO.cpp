/*
 * Maps a text id and the reals y and z to T_YZNodeMT_103.
 */
#include "YZNodeMTDAO.h"

QEM_COLUMNS(YZNodeMTDAO, YZNodeMTMapper, "T_YZNodeMT_103",
    col("CId_103", &YZNodeMTDAO::id),
    col("CY_103", &YZNodeMTDAO::y),
    col("CZ_103", &YZNodeMTDAO::z))

/*
 * Maps a start frame and its spacing to table columns.
 */
#include "CframeMTDAO.h"

QEM_COLUMNS(CframeMTDAO, CframeMTMapper, "T_CframeMT_103",
    col("CStartFrame_103", &CframeMTDAO::startFrame),
    col("CSpacing_103", &CframeMTDAO::spacing))

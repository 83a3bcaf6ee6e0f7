/*
 * Maps a start frame number and its frame distance to table columns.
 */
#include "FramedefineDAO.h"

QEM_COLUMNS(FramedefineDAO, FramedefineMapper, "T_Framedefine_1",
    col("CStartFrameNo_1", &FramedefineDAO::startFrameNo),
    col("CFrameDistance_1", &FramedefineDAO::frameDistance))

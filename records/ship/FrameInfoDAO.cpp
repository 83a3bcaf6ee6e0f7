/*
 * Maps a frame's number, its two distances and its ratio to table columns.
 */
#include "FrameInfoDAO.h"

QEM_LIST_COLUMNS(FrameInfoDAO, FrameInfoMapper, "T_FrameInfo_1",
    col("CFrameNo_1", &FrameInfoDAO::frameNo),
    col("CDistancefromAP_1", &FrameInfoDAO::distancefromAP),
    col("CDistancefromAE_1", &FrameInfoDAO::distancefromAE),
    col("CxAELRatio_1", &FrameInfoDAO::xAELRatio))

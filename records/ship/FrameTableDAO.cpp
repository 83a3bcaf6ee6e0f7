/*
 * Maps the frame-table settings to table columns.
 */
#include "FrameTableDAO.h"

// One column carries the suffix 49 while the others carry 4, so each name must be written out as
// it stands.
QEM_SINGLE_ROW_COLUMNS(FrameTableDAO, FrameTableMapper, "T_FrameTable_4",
    col("CDecimalFlag_4", &FrameTableDAO::decimalFlag),
    col("CFPLLtoFPDistance_49", &FrameTableDAO::fPLLtoFPDistance),
    col("CFR0toAPdistance_4", &FrameTableDAO::fR0toAPdistance),
    col("CFrameDefDir_4", &FrameTableDAO::frameDefDir),
    col("CStationNum_4", &FrameTableDAO::stationNum),
    col("CStationPos_4", &FrameTableDAO::stationPos),
    col("CTransomtoAPdistance_4", &FrameTableDAO::transomtoAPdistance))

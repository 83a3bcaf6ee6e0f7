/*
 * Maps a segment's names and code to T_T_Segment_1.
 */
#include "T_SegmentDAO.h"

QEM_LIST_COLUMNS(T_SegmentDAO, T_SegmentMapper, "T_T_Segment_1",
    col("CCName_1", &T_SegmentDAO::cName),
    col("CEName_1", &T_SegmentDAO::eName),
    col("Ccode_1", &T_SegmentDAO::code))

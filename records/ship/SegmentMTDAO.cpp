/*
 * Maps a segment to T_SegmentMT_103; no start node is stored.
 */
#include "SegmentMTDAO.h"

QEM_COLUMNS(SegmentMTDAO, SegmentMTMapper, "T_SegmentMT_103",
    col("CSegmentType_103", &SegmentMTDAO::segmentType),
    col("CEndNodeRef_103", &SegmentMTDAO::endNodeRef))

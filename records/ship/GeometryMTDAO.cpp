/*
 * Maps a geometry's start node and segment texts to table columns.
 */
#include "GeometryMTDAO.h"

QEM_COLUMNS(GeometryMTDAO, GeometryMTMapper, "T_GeometryMT_103",
    col("CStartNodeRef_103", &GeometryMTDAO::startNodeRef),
    col("CSegmentList_103", &GeometryMTDAO::segmentList))

/*
 * Maps a bulkhead area's name, state and two end positions to table columns.
 */
#include "BulkHeadAreaTableDAO.h"

// name belongs to DAO, so its column is bound through the base class, unlike the other members.
QEM_COLUMNS(BulkHeadAreaTableDAO, BulkHeadAreaTableMapper, "T_BulkHeadAreaTable_30",
    col("CCurrentState_35", &BulkHeadAreaTableDAO::currentState),
    col("CEndFrame_37", &BulkHeadAreaTableDAO::endFrame),
    col("CEndFrameNo_30", &BulkHeadAreaTableDAO::endFrameNo),
    col("CEndFrameOffset_37", &BulkHeadAreaTableDAO::endFrameOffset),
    col("CName_30", &DAO::name),
    col("CStartFrame_37", &BulkHeadAreaTableDAO::startFrame),
    col("CStartFrameNo_30", &BulkHeadAreaTableDAO::startFrameNo),
    col("CStartFrameOffset_37", &BulkHeadAreaTableDAO::startFrameOffset))

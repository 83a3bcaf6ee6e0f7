/*
 * Maps a local breadth and its start and end positions to table columns, and reads the rows back
 * in index order.
 */
#include "BLocalTableDAO.h"

#include "OrderedFinders.h"

// The name column carries the suffix 30, not the table's 4, so column names cannot be worked out
// from the table name.
QEM_COLUMNS_CORE(BLocalTableDAO, BLocalTableMapper, "T_BLocalTable_4",
    col("CCurrentState_35", &BLocalTableDAO::currentState),
    col("CEndFrame_37", &BLocalTableDAO::endFrame),
    col("CEndFrameNo_4", &BLocalTableDAO::endFrameNo),
    col("CEndFrameOffset_37", &BLocalTableDAO::endFrameOffset),
    col("CIndex_55", &BLocalTableDAO::index),
    col("CLocalBreadth_4", &BLocalTableDAO::localBreadth),
    col("CName_30", &DAO::name),
    col("CStartFrame_37", &BLocalTableDAO::startFrame),
    col("CStartFrameNo_4", &BLocalTableDAO::startFrameNo),
    col("CStartFrameOffset_37", &BLocalTableDAO::startFrameOffset),
    col("CTankName_53", &BLocalTableDAO::tankName))

ResultMsg BLocalTableDAO::FindAll(std::list<BLocalTableDAO*>& out) {
    return findAllAscending<BLocalTableDAO>("CIndex_55", out);
}

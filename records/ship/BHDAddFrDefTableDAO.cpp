/*
 * Maps a bulkhead position, name and frame number, to its table.
 */
#include "BHDAddFrDefTableDAO.h"

QEM_LIST_COLUMNS(BHDAddFrDefTableDAO, BHDAddFrDefTableMapper, "T_BHDAddFrDefTable_1",
    col("CName_1", &DAO::name),
    col("CFrameNo_1", &BHDAddFrDefTableDAO::frameNo))

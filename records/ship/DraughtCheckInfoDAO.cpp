/*
 * Binds the single draught check flag to its table column.
 */
#include "DraughtCheckInfoDAO.h"

QEM_SINGLE_ROW_COLUMNS(DraughtCheckInfoDAO, DraughtCheckInfoMapper, "T_DraughtCheckInfo_61",
    col("CheckFlag_61", &DraughtCheckInfoDAO::checkFlag))

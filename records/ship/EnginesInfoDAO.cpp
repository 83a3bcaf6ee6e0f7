/*
 * Maps the main engine text and propeller count to table columns.
 */
#include "EnginesInfoDAO.h"

QEM_SINGLE_ROW_COLUMNS_CORE(EnginesInfoDAO, EnginesInfoMapper, "T_EnginesInfo_1",
    col("CMainEngine_1", &EnginesInfoDAO::mainEngine),
    col("CPropellerNum_1", &EnginesInfoDAO::propellerNum))

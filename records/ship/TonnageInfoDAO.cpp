/*
 * Uses the _CORE column macro to match QEM_SINGLE_ROW_RECORD_CORE in the class.
 */
#include "TonnageInfoDAO.h"

QEM_SINGLE_ROW_COLUMNS_CORE(TonnageInfoDAO, TonnageInfoMapper, "T_TonnageInfo_1",
    col("CGrossTon_1", &TonnageInfoDAO::grossTon),
    col("CNetTon_1", &TonnageInfoDAO::netTon))

/*
 * Maps two integer numbers and three texts to the single row of T_ManagementInfo_1; an unset
 * number is 0.
 */
#include "ManagementInfoDAO.h"

QEM_SINGLE_ROW_COLUMNS(ManagementInfoDAO, ManagementInfoMapper, "T_ManagementInfo_1",
    col("CIMONo_1", &ManagementInfoDAO::iMONo),
    col("CVRLNo_1", &ManagementInfoDAO::vRLNo),
    col("COperAreaType_1", &ManagementInfoDAO::operAreaType),
    col("CNavArea_1", &ManagementInfoDAO::navArea),
    col("CSegment_1", &ManagementInfoDAO::segment))

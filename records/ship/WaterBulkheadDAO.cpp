/*
 * Maps the bulkhead frames and both ends of the parallel part to the single row of
 * T_WaterBulkhead_1. The first three columns end in _55 and the other six in _37, so the suffix
 * goes with the column, not with the table.
 */
#include "WaterBulkheadDAO.h"

QEM_SINGLE_ROW_COLUMNS(WaterBulkheadDAO, WaterBulkheadMapper, "T_WaterBulkhead_1",
    col("CCollisionBHFrame_55", &WaterBulkheadDAO::collisionBHFrame),
    col("CForePeakBHFrame_55", &WaterBulkheadDAO::forePeakBHFrame),
    col("CLongiBulkheadNum_55", &WaterBulkheadDAO::longiBulkheadNum),
    col("CParallelPartAFTFrame_37", &WaterBulkheadDAO::parallelPartAFTFrame),
    col("CParallelPartAFTFrameNo_37", &WaterBulkheadDAO::parallelPartAFTFrameNo),
    col("CParallelPartAFTFrameOffset_37", &WaterBulkheadDAO::parallelPartAFTFrameOffset),
    col("CParallelPartForeFrame_37", &WaterBulkheadDAO::parallelPartForeFrame),
    col("CParallelPartForeFrameNo_37", &WaterBulkheadDAO::parallelPartForeFrameNo),
    col("CParallelPartForeFrameOffset_37", &WaterBulkheadDAO::parallelPartForeFrameOffset))

/*
 * Maps condition, frame, offset and the hogging and sagging values to
 * T_StillWaterBendingMomentMT_103. The column names equal those of T_StillWaterShearForceMT_103,
 * so only the table name tells them apart.
 */
#include "StillWaterBendingMomentMTDAO.h"

QEM_COLUMNS(StillWaterBendingMomentMTDAO, StillWaterBendingMomentMTMapper, "T_StillWaterBendingMomentMT_103",
    col("COndition_103", &StillWaterBendingMomentMTDAO::condition),
    col("CFrame_103", &StillWaterBendingMomentMTDAO::frame),
    col("COffset_103", &StillWaterBendingMomentMTDAO::offset),
    col("CHogging_103", &StillWaterBendingMomentMTDAO::hogging),
    col("CSagging_103", &StillWaterBendingMomentMTDAO::sagging))

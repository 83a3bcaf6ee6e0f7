/*
 * Maps shear forces to T_StillWaterShearForceMT_103. Frame and offset are both reals and go to
 * separate columns, not added into one position.
 */
#include "StillWaterShearForceMTDAO.h"

QEM_COLUMNS(StillWaterShearForceMTDAO, StillWaterShearForceMTMapper, "T_StillWaterShearForceMT_103",
    col("COndition_103", &StillWaterShearForceMTDAO::condition),
    col("CFrame_103", &StillWaterShearForceMTDAO::frame),
    col("COffset_103", &StillWaterShearForceMTDAO::offset),
    col("CHogging_103", &StillWaterShearForceMTDAO::hogging),
    col("CSagging_103", &StillWaterShearForceMTDAO::sagging))

/*
 * Maps the guid and six id lists to T_ShipMT_103. Two columns are spelled "COmpartmentIDList_103"
 * and "CRossSectionIDList_103", and that spelling has to be used wherever the columns are named.
 */
#include "ShipMTDAO.h"

QEM_COLUMNS(ShipMTDAO, ShipMTMapper, "T_ShipMT_103",
    col("CGuid_103", &ShipMTDAO::guid),
    col("CPrincipalParticularsIDList_103", &ShipMTDAO::principalParticularsIDList),
    col("CFrameIDList_103", &ShipMTDAO::frameIDList),
    col("CStillWaterBendingMomentIDList_103", &ShipMTDAO::stillWaterBendingMomentIDList),
    col("CStillWaterShearForceIDList_103", &ShipMTDAO::stillWaterShearForceIDList),
    col("COmpartmentIDList_103", &ShipMTDAO::compartmentIDList),
    col("CRossSectionIDList_103", &ShipMTDAO::crossSectionIDList))

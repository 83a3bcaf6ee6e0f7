/*
 * Maps the ship's high-strength steel ranges and material grades to the columns of a single-row
 * table.
 */
#include "HighStrSteelScaleDAO.h"

// The suffixes 1, 33 and 37 are mixed, so a column name cannot be derived from the table's. lower,
// middle and upper are each paired with a material grade member, so a further zone would need both
// entries.
QEM_SINGLE_ROW_COLUMNS(HighStrSteelScaleDAO, HighStrSteelScaleMapper, "T_HighStrSteelScale_1",
    col("CElasticModulus_1", &HighStrSteelScaleDAO::elasticModulus),
    col("CEndFrame_37", &HighStrSteelScaleDAO::endFrame),
    col("CEndFrameNo_33", &HighStrSteelScaleDAO::endFrameNo),
    col("CEndFrameOffset_37", &HighStrSteelScaleDAO::endFrameOffset),
    col("CHStrSteelRangeLongi_1", &HighStrSteelScaleDAO::hStrSteelRangeLongi),
    col("CLower_1", &HighStrSteelScaleDAO::lower),
    col("CLowerMaterialGrade_1", &HighStrSteelScaleDAO::lowerMaterialGrade),
    col("CMainMaterial_1", &HighStrSteelScaleDAO::mainMaterial),
    col("CMiddle_1", &HighStrSteelScaleDAO::middle),
    col("CMiddleMaterialGrade_1", &HighStrSteelScaleDAO::middleMaterialGrade),
    col("CStartFrame_37", &HighStrSteelScaleDAO::startFrame),
    col("CStartFrameNo_33", &HighStrSteelScaleDAO::startFrameNo),
    col("CStartFrameOffset_37", &HighStrSteelScaleDAO::startFrameOffset),
    col("CUpper_1", &HighStrSteelScaleDAO::upper),
    col("CUpperMaterialGrade_1", &HighStrSteelScaleDAO::upperMaterialGrade))

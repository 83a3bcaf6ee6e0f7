/*
 * Maps guid and grade as texts and five physical properties as reals to T_StructuralSteelMT_103.
 * No column carries a unit, so writer and reader have to agree on one.
 */
#include "StructuralSteelMTDAO.h"

QEM_COLUMNS(StructuralSteelMTDAO, StructuralSteelMTMapper, "T_StructuralSteelMT_103",
    col("CGuid_103", &StructuralSteelMTDAO::guid),
    col("CGrade_103", &StructuralSteelMTDAO::grade),
    col("CDensity_103", &StructuralSteelMTDAO::density),
    col("CYoungsModulus_103", &StructuralSteelMTDAO::youngsModulus),
    col("CPoissonRatio_103", &StructuralSteelMTDAO::poissonRatio),
    col("CMinimumYieldStress_103", &StructuralSteelMTDAO::minimumYieldStress),
    col("CTensileStrengthRm_103", &StructuralSteelMTDAO::tensileStrengthRm))

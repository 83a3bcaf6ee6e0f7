/*
 * Ties the five integer load settings to columns of T_HullGirderLoad_1, through the single-row
 * macro that matches QEM_SINGLE_ROW_RECORD in the class.
 */
#include "HullGirderLoadDAO.h"

QEM_SINGLE_ROW_COLUMNS(HullGirderLoadDAO, HullGirderLoadMapper, "T_HullGirderLoad_1",
    col("CBendInputMethod_15", &HullGirderLoadDAO::bendInputMethod),
    col("CBendIsOutput_15", &HullGirderLoadDAO::bendIsOutput),
    col("CBendWorkForm_15", &HullGirderLoadDAO::bendWorkForm),
    col("CShearIsOutput_15", &HullGirderLoadDAO::shearIsOutput),
    col("CShearWorkForm_15", &HullGirderLoadDAO::shearWorkForm))

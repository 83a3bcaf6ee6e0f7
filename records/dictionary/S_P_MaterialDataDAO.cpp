/*
 * Ties the fields of the project's material record to the columns of T_S_P_MaterialData_17, with
 * the name column bound to the inherited DAO::name.
 */
#include "S_P_MaterialDataDAO.h"

// Column suffixes vary within the table, as in CCode_19, CGUID_66 and CName_17, so take a column's
// name from this list and not from the table's suffix.
QEM_COLUMNS(S_P_MaterialDataDAO, S_P_MaterialDataMapper, "T_S_P_MaterialData_17",
    col("CCode_19", &S_P_MaterialDataDAO::code),
    col("CDensity_17", &S_P_MaterialDataDAO::density),
    col("CFactor_17", &S_P_MaterialDataDAO::factor),
    col("CGUID_66", &S_P_MaterialDataDAO::guid),
    col("CName_17", &DAO::name),
    col("CPoissonsRatio_17", &S_P_MaterialDataDAO::poissonsRatio),
    col("CShearModulus_17", &S_P_MaterialDataDAO::shearModulus),
    col("CTensileStrength_17", &S_P_MaterialDataDAO::tensileStrength),
    col("CUseFlag_19", &S_P_MaterialDataDAO::useFlag),
    col("CYieldStrength_17", &S_P_MaterialDataDAO::yieldStrength),
    col("CYoungsModulus_17", &S_P_MaterialDataDAO::youngsModulus))

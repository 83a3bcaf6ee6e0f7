/*
 * Binds the material record to its table, including the name it inherits.
 */
#include "S_MaterialDataDAO.h"

// Column suffixes vary: CCode_6 and CUseFlag_6 end in _6, CGUID_10 in _10 and the others in _5.
QEM_COLUMNS(S_MaterialDataDAO, S_MaterialDataMapper, "T_S_MaterialData_5",
    col("CCode_6", &S_MaterialDataDAO::code),
    col("CDensity_5", &S_MaterialDataDAO::density),
    col("CFactor_5", &S_MaterialDataDAO::factor),
    col("CGUID_10", &S_MaterialDataDAO::guid),
    col("CName_5", &DAO::name),
    col("CPoissonsRatio_5", &S_MaterialDataDAO::poissonsRatio),
    col("CShearModulus_5", &S_MaterialDataDAO::shearModulus),
    col("CTensileStrength_5", &S_MaterialDataDAO::tensileStrength),
    col("CUseFlag_6", &S_MaterialDataDAO::useFlag),
    col("CYieldStrength_5", &S_MaterialDataDAO::yieldStrength),
    col("CYoungsModulus_5", &S_MaterialDataDAO::youngsModulus))

/*
 * Maps the record's single field, code, to its column in T_S_P_MaterialDataStandardUsed_19.
 */
#include "S_P_MaterialDataStandardUsedDAO.h"

QEM_COLUMNS(S_P_MaterialDataStandardUsedDAO, S_P_MaterialDataStandardUsedMapper, "T_S_P_MaterialDataStandardUsed_19",
    col("CCode_19", &S_P_MaterialDataStandardUsedDAO::code))

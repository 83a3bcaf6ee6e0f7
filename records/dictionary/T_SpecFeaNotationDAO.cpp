/*
 * Maps the names and code of a special feature to T_T_SpecFeaNotation_1.
 */
#include "T_SpecFeaNotationDAO.h"

QEM_LIST_COLUMNS(T_SpecFeaNotationDAO, T_SpecFeaNotationMapper, "T_T_SpecFeaNotation_1",
    col("CCName_1", &T_SpecFeaNotationDAO::cName),
    col("CEName_1", &T_SpecFeaNotationDAO::eName),
    col("Ccode_1", &T_SpecFeaNotationDAO::code))

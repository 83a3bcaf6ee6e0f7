/*
 * Maps the names and code of a special inspection notation to T_T_SpecInspecNotation_1.
 */
#include "T_SpecInspecNotationDAO.h"

QEM_LIST_COLUMNS(T_SpecInspecNotationDAO, T_SpecInspecNotationMapper, "T_T_SpecInspecNotation_1",
    col("CCName_1", &T_SpecInspecNotationDAO::cName),
    col("CEName_1", &T_SpecInspecNotationDAO::eName),
    col("Ccode_1", &T_SpecInspecNotationDAO::code))

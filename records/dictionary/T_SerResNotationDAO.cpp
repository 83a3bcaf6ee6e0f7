/*
 * Maps the names and code of a service restriction to T_T_SerResNotation_1.
 */
#include "T_SerResNotationDAO.h"

QEM_LIST_COLUMNS(T_SerResNotationDAO, T_SerResNotationMapper, "T_T_SerResNotation_1",
    col("CCName_1", &T_SerResNotationDAO::cName),
    col("CEName_1", &T_SerResNotationDAO::eName),
    col("Ccode_1", &T_SerResNotationDAO::code))

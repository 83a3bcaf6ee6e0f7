/*
 * Maps the names and code of a cargo notation to T_T_CargoNotation_1.
 */
#include "T_CargoNotationDAO.h"

QEM_LIST_COLUMNS(T_CargoNotationDAO, T_CargoNotationMapper, "T_T_CargoNotation_1",
    col("CCName_1", &T_CargoNotationDAO::cName),
    col("CEName_1", &T_CargoNotationDAO::eName),
    col("Ccode_1", &T_CargoNotationDAO::code))

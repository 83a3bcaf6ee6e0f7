/*
 * Maps the names and code of an environmental notation to T_T_EnvProNotation_1.
 */
#include "T_EnvProNotationDAO.h"

QEM_LIST_COLUMNS(T_EnvProNotationDAO, T_EnvProNotationMapper, "T_T_EnvProNotation_1",
    col("CCName_1", &T_EnvProNotationDAO::cName),
    col("CEName_1", &T_EnvProNotationDAO::eName),
    col("Ccode_1", &T_EnvProNotationDAO::code))

/*
 * Maps the names and code of a class character to T_T_ClassCharacter_1.
 */
#include "T_ClassCharacterDAO.h"

QEM_LIST_COLUMNS(T_ClassCharacterDAO, T_ClassCharacterMapper, "T_T_ClassCharacter_1",
    col("CCName_1", &T_ClassCharacterDAO::cName),
    col("CEName_1", &T_ClassCharacterDAO::eName),
    col("Ccode_1", &T_ClassCharacterDAO::code))

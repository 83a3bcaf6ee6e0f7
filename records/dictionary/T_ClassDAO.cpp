/*
 * Maps a class entry to T_T_Class_1, with an abbreviation besides names and code.
 */
#include "T_ClassDAO.h"

QEM_LIST_COLUMNS(T_ClassDAO, T_ClassMapper, "T_T_Class_1",
    col("CCName_1", &T_ClassDAO::cName),
    col("CEName_1", &T_ClassDAO::eName),
    col("Ccode_1", &T_ClassDAO::code),
    col("CAbbreviate_1", &T_ClassDAO::abbreviate))

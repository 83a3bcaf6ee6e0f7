/*
 * Maps a navigation area's names and code to T_T_NavArea_1.
 */
#include "T_NavAreaDAO.h"

QEM_LIST_COLUMNS(T_NavAreaDAO, T_NavAreaMapper, "T_T_NavArea_1",
    col("CCName_1", &T_NavAreaDAO::cName),
    col("CEName_1", &T_NavAreaDAO::eName),
    col("Ccode_1", &T_NavAreaDAO::code))

/*
 * Maps the names and code of a notation to T_T_Bcnotation_1.
 */
#include "T_BcnotationDAO.h"

QEM_LIST_COLUMNS(T_BcnotationDAO, T_BcnotationMapper, "T_T_Bcnotation_1",
    col("CCName_1", &T_BcnotationDAO::cName),
    col("CEName_1", &T_BcnotationDAO::eName),
    col("Ccode_1", &T_BcnotationDAO::code))

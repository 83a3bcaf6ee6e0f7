/*
 * Maps an operation area type's names and code to T_T_OperAreaType_1.
 */
#include "T_OperAreaTypeDAO.h"

QEM_LIST_COLUMNS(T_OperAreaTypeDAO, T_OperAreaTypeMapper, "T_T_OperAreaType_1",
    col("CCName_1", &T_OperAreaTypeDAO::cName),
    col("CEName_1", &T_OperAreaTypeDAO::eName),
    col("Ccode_1", &T_OperAreaTypeDAO::code))

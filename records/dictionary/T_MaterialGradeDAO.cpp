/*
 * Maps the names and code of a material grade to T_T_MaterialGrade_1.
 */
#include "T_MaterialGradeDAO.h"

QEM_LIST_COLUMNS(T_MaterialGradeDAO, T_MaterialGradeMapper, "T_T_MaterialGrade_1",
    col("CCName_1", &T_MaterialGradeDAO::cName),
    col("CEName_1", &T_MaterialGradeDAO::eName),
    col("Ccode_1", &T_MaterialGradeDAO::code))

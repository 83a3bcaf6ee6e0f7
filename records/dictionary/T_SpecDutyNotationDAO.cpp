/*
 * Maps the names and code of a special duty notation to T_T_SpecDutyNotation_1.
 */
#include "T_SpecDutyNotationDAO.h"

QEM_LIST_COLUMNS(T_SpecDutyNotationDAO, T_SpecDutyNotationMapper, "T_T_SpecDutyNotation_1",
    col("CCName_1", &T_SpecDutyNotationDAO::cName),
    col("CEName_1", &T_SpecDutyNotationDAO::eName),
    col("Ccode_1", &T_SpecDutyNotationDAO::code))

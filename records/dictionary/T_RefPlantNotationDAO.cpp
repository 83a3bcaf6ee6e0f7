/*
 * Maps the names and code of a refrigerating plant notation to T_T_RefPlantNotation_1.
 */
#include "T_RefPlantNotationDAO.h"

QEM_LIST_COLUMNS(T_RefPlantNotationDAO, T_RefPlantNotationMapper, "T_T_RefPlantNotation_1",
    col("CCName_1", &T_RefPlantNotationDAO::cName),
    col("CEName_1", &T_RefPlantNotationDAO::eName),
    col("Ccode_1", &T_RefPlantNotationDAO::code))

/*
 * Maps the names and code of a special equipment notation to T_T_SpecEquipNotation_1.
 */
#include "T_SpecEquipNotationDAO.h"

QEM_LIST_COLUMNS(T_SpecEquipNotationDAO, T_SpecEquipNotationMapper, "T_T_SpecEquipNotation_1",
    col("CCName_1", &T_SpecEquipNotationDAO::cName),
    col("CEName_1", &T_SpecEquipNotationDAO::eName),
    col("Ccode_1", &T_SpecEquipNotationDAO::code))

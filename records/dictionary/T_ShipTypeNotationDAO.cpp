/*
 * Maps the names and code of a ship type notation to T_T_ShipTypeNotation_1.
 */
#include "T_ShipTypeNotationDAO.h"

QEM_LIST_COLUMNS(T_ShipTypeNotationDAO, T_ShipTypeNotationMapper, "T_T_ShipTypeNotation_1",
    col("CCName_1", &T_ShipTypeNotationDAO::cName),
    col("CEName_1", &T_ShipTypeNotationDAO::eName),
    col("Ccode_1", &T_ShipTypeNotationDAO::code))

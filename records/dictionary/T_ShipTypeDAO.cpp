/*
 * Maps a ship type, including its rules as one string, to T_T_ShipType_1.
 */
#include "T_ShipTypeDAO.h"

QEM_COLUMNS(T_ShipTypeDAO, T_ShipTypeMapper, "T_T_ShipType_1",
    col("CCName_1", &T_ShipTypeDAO::cName),
    col("CCode_1", &T_ShipTypeDAO::code),
    col("CEName_1", &T_ShipTypeDAO::eName),
    col("CRules_9", &T_ShipTypeDAO::rules))

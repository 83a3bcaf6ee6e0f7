/*
 * Maps a ship flag to T_T_ShipFlag_1, adding short names, abbreviations and an ISO code to the
 * usual names and code.
 */
#include "T_ShipFlagDAO.h"

QEM_LIST_COLUMNS(T_ShipFlagDAO, T_ShipFlagMapper, "T_T_ShipFlag_1",
    col("CCName_1", &T_ShipFlagDAO::cName),
    col("CEName_1", &T_ShipFlagDAO::eName),
    col("Ccode_1", &T_ShipFlagDAO::code),
    col("CCNShortName_1", &T_ShipFlagDAO::cnShortName),
    col("CENShortName_1", &T_ShipFlagDAO::enShortName),
    col("CAbbr2_1", &T_ShipFlagDAO::abbr2),
    col("CAbbr3_1", &T_ShipFlagDAO::abbr3),
    col("CISOCode_1", &T_ShipFlagDAO::isoCode))

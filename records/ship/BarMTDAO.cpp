/*
 * Maps a bar section's text members and inherited name to table columns.
 */
#include "BarMTDAO.h"

QEM_COLUMNS(BarMTDAO, BarMTMapper, "T_BarMT_103",
    col("CGuid_103", &BarMTDAO::guid),
    col("CStandard_103", &BarMTDAO::standard),
    col("CName_103", &DAO::name),
    col("CType_103", &BarMTDAO::type),
    col("CPara_103", &BarMTDAO::para))

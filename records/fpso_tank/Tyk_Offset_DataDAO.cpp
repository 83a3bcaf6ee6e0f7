/*
 * Maps a hull offset point to its table.
 */
#include "Tyk_Offset_DataDAO.h"

// The suffixes mix _40 and _41, as in CFrame_40 and CStation_41, so copy a column name whole.
QEM_COLUMNS(Tyk_Offset_DataDAO, Tyk_Offset_DataMapper, "T_Tyk_Offset_Data_40",
    col("CFrame_40", &Tyk_Offset_DataDAO::frame),
    col("COffset_40", &Tyk_Offset_DataDAO::offset),
    col("CStation_41", &Tyk_Offset_DataDAO::station),
    col("CType_41", &Tyk_Offset_DataDAO::type),
    col("CWater_line_40", &Tyk_Offset_DataDAO::water_line),
    col("CX_ap_41", &Tyk_Offset_DataDAO::x_ap),
    col("CY_40", &Tyk_Offset_DataDAO::y))

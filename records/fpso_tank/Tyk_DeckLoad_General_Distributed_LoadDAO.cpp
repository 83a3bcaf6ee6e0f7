/*
 * Maps a general deck load to its table, with the start and the end both given as a frame, an
 * offset and a y value.
 */
#include "Tyk_DeckLoad_General_Distributed_LoadDAO.h"

// The start and end columns for frame and offset end in _40, the rest in _37. The suffix is part
// of the stored name, so CStart_y_37 must not be changed to match CStart_frame_40.
QEM_COLUMNS(Tyk_DeckLoad_General_Distributed_LoadDAO, Tyk_DeckLoad_General_Distributed_LoadMapper, "T_Tyk_DeckLoad_General_Distributed_Load_37",
    col("CEnd_frame_40", &Tyk_DeckLoad_General_Distributed_LoadDAO::end_frame),
    col("CEnd_offset_40", &Tyk_DeckLoad_General_Distributed_LoadDAO::end_offset),
    col("CEnd_y_37", &Tyk_DeckLoad_General_Distributed_LoadDAO::end_y),
    col("CName_37", &DAO::name),
    col("CStart_frame_40", &Tyk_DeckLoad_General_Distributed_LoadDAO::start_frame),
    col("CStart_offset_40", &Tyk_DeckLoad_General_Distributed_LoadDAO::start_offset),
    col("CStart_y_37", &Tyk_DeckLoad_General_Distributed_LoadDAO::start_y),
    col("CUse_count_37", &Tyk_DeckLoad_General_Distributed_LoadDAO::use_count),
    col("CValue_37", &Tyk_DeckLoad_General_Distributed_LoadDAO::value),
    col("CX_g_ap_37", &Tyk_DeckLoad_General_Distributed_LoadDAO::x_g_ap),
    col("CY_g_37", &Tyk_DeckLoad_General_Distributed_LoadDAO::y_g),
    col("CZ_g_37", &Tyk_DeckLoad_General_Distributed_LoadDAO::z_g))

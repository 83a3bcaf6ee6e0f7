// One row per named distributed deck load.
#pragma once

#include "Export.h"
#include "Record.h"

// Describes a load by its value, the extent from start to end, and the point x_g_ap, y_g, z_g.
class QEM_API Tyk_DeckLoad_General_Distributed_LoadDAO : public subDBDAO {
public:
    // The frame is a whole number and end_offset is real, so an end can lie between two frames.
    int end_frame = 0;
    double end_offset = 0.0;
    double end_y = 0.0;
    int start_frame = 0;
    double start_offset = 0.0;
    double start_y = 0.0;
    int use_count = 0;
    double value = 0.0;
    double x_g_ap = 0.0;
    double y_g = 0.0;
    double z_g = 0.0;

    Tyk_DeckLoad_General_Distributed_LoadDAO() { name = ""; }
    QEM_RECORD(Tyk_DeckLoad_General_Distributed_LoadDAO)
};

QEM_MAPPER(Tyk_DeckLoad_General_Distributed_LoadMapper, Tyk_DeckLoad_General_Distributed_LoadDAO, subDBMapper)

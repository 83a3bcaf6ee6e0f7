// One row per section and panel that a general distributed load reaches.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>

// Joins a load, a section and a panel by their ids and adds the start_y and end_y that apply
// there. The static finders let a caller start from any of the three ids and get the matching rows
// as a list.
class QEM_API Tyk_DeckLoad_Section_Distributed_LoadDAO : public subDBDAO {
public:
    double end_y = 0.0;
    // This id and the other two start at 0 and must be set before the row can be found by them.
    int load_ID = 0;
    int panel_ID = 0;
    int secion_ID = 0;
    double start_y = 0.0;

    Tyk_DeckLoad_Section_Distributed_LoadDAO() { name = ""; }
    QEM_RECORD(Tyk_DeckLoad_Section_Distributed_LoadDAO)
    static ResultMsg FindByLoad_ID(int load_ID,
                                   std::list<Tyk_DeckLoad_Section_Distributed_LoadDAO*>& out);
    static ResultMsg FindByPanel_ID(int panel_ID,
                                    std::list<Tyk_DeckLoad_Section_Distributed_LoadDAO*>& out);
    static ResultMsg FindBySecion_ID(int secion_ID,
                                     std::list<Tyk_DeckLoad_Section_Distributed_LoadDAO*>& out);
};

QEM_MAPPER(Tyk_DeckLoad_Section_Distributed_LoadMapper, Tyk_DeckLoad_Section_Distributed_LoadDAO, subDBMapper)

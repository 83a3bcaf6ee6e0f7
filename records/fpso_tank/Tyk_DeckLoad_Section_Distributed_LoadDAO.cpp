/*
 * Maps the section share of a deck load to its table and finds rows by load, panel or section. The
 * three finders differ only in the key and the id they pass to findRecordsByInt.
 */
#include "Tyk_DeckLoad_Section_Distributed_LoadDAO.h"

// The three id columns are marked index(), and they are the ones the finders search by. The name
// column is CName_64 although the others end in _37.
QEM_COLUMNS(Tyk_DeckLoad_Section_Distributed_LoadDAO, Tyk_DeckLoad_Section_Distributed_LoadMapper, "T_Tyk_DeckLoad_Section_Distributed_Load_37",
    col("CEnd_y_37", &Tyk_DeckLoad_Section_Distributed_LoadDAO::end_y),
    col("CLoad_ID_37", &Tyk_DeckLoad_Section_Distributed_LoadDAO::load_ID).index(),
    col("CName_64", &DAO::name),
    col("CPanel_ID_37", &Tyk_DeckLoad_Section_Distributed_LoadDAO::panel_ID).index(),
    col("CSecion_ID_37", &Tyk_DeckLoad_Section_Distributed_LoadDAO::secion_ID).index(),
    col("CStart_y_37", &Tyk_DeckLoad_Section_Distributed_LoadDAO::start_y))

ResultMsg Tyk_DeckLoad_Section_Distributed_LoadDAO::FindByLoad_ID(int load_ID,
        std::list<Tyk_DeckLoad_Section_Distributed_LoadDAO*>& out) {
    return findRecordsByInt<Tyk_DeckLoad_Section_Distributed_LoadDAO>("_load_ID", load_ID, out);
}

ResultMsg Tyk_DeckLoad_Section_Distributed_LoadDAO::FindByPanel_ID(int panel_ID,
        std::list<Tyk_DeckLoad_Section_Distributed_LoadDAO*>& out) {
    return findRecordsByInt<Tyk_DeckLoad_Section_Distributed_LoadDAO>("_panel_ID", panel_ID, out);
}

ResultMsg Tyk_DeckLoad_Section_Distributed_LoadDAO::FindBySecion_ID(int secion_ID,
        std::list<Tyk_DeckLoad_Section_Distributed_LoadDAO*>& out) {
    // The spelling secion is the same in the key, the member and the column, so it can't be
    // changed in one place alone.
    return findRecordsByInt<Tyk_DeckLoad_Section_Distributed_LoadDAO>("_secion_ID", secion_ID, out);
}

/*
 * Binds a hatch coaming to table T_D2_HatchCoam_42 and finds coamings by section, para id or deck,
 * the three columns marked with index().
 */
#include "D2_HatchCoamDAO.h"

// Suffixes differ even here: btop ends in _49, panelIDs in _43 and the selection fields in _56.
QEM_COLUMNS(D2_HatchCoamDAO, D2_HatchCoamMapper, "T_D2_HatchCoam_42",
    col("CB_co_42", &D2_HatchCoamDAO::b_co),
    col("CBtop_49", &D2_HatchCoamDAO::btop),
    col("CDeckID_42", &D2_HatchCoamDAO::deckID).index(),
    col("CH_co_42", &D2_HatchCoamDAO::h_co),
    col("CPanelIDs_43", &D2_HatchCoamDAO::panelIDs),
    col("CParaID_42", &D2_HatchCoamDAO::paraID).index(),
    col("CSectionID_42", &D2_HatchCoamDAO::sectionID).index(),
    col("CSelectedGeomIDs_56", &D2_HatchCoamDAO::selectedGeomIDs),
    col("CSelectedType_56", &D2_HatchCoamDAO::selectedType))

ResultMsg D2_HatchCoamDAO::FindBySectionID(int sectionID, std::list<D2_HatchCoamDAO*>& out) {
    return findRecordsByInt<D2_HatchCoamDAO>("_sectionID", sectionID, out);
}

// Selects on paraID alone, so the section is not checked.
ResultMsg D2_HatchCoamDAO::FindByParaID(int paraID, std::list<D2_HatchCoamDAO*>& out) {
    return findRecordsByInt<D2_HatchCoamDAO>("_paraID", paraID, out);
}

// Selects on deckID alone; a new record's deckID is 0, so passing 0 can match coamings saved
// without a deck.
ResultMsg D2_HatchCoamDAO::FindByDeckID(int deckID, std::list<D2_HatchCoamDAO*>& out) {
    return findRecordsByInt<D2_HatchCoamDAO>("_deckID", deckID, out);
}

/*
 * Binds long holes to table T_D2_LongHole_70, and finds or deletes them by long panel id.
 */
#include "D2_LongHoleDAO.h"

#include "RecordDeletes.h"

// The name is set in the body because C++ does not let a derived constructor initialise an
// inherited member in its initialiser list.
D2_LongHoleDAO::D2_LongHoleDAO() { name = ""; }

QEM_COLUMNS(D2_LongHoleDAO, D2_LongHoleMapper, "T_D2_LongHole_70",
    col("CAppID_70", &D2_LongHoleDAO::appID),
    col("CEndPos_71", &D2_LongHoleDAO::endPos),
    col("CHoleWidth_70", &D2_LongHoleDAO::holeWidth),
    col("CIsWatertight_70", &D2_LongHoleDAO::isWatertight),
    col("CLongPanelID_70", &D2_LongHoleDAO::longPanelID).index(),
    col("CName_70", &DAO::name),
    col("CNameNumber_70", &D2_LongHoleDAO::nameNumber),
    col("CStartPos_71", &D2_LongHoleDAO::startPos))

ResultMsg D2_LongHoleDAO::FindByLongPanelID(int longPanelID, std::list<D2_LongHoleDAO*>& out) {
    return findRecordsByInt<D2_LongHoleDAO>("_longPanelID", longPanelID, out);
}

ResultMsg D2_LongHoleDAO::delAllByLongPanelID(int longPanel, int noCommit) {
    // Takes the real column name, unlike the finder's "_longPanelID". The longPanel argument picks
    // the rows, not this object's own longPanelID, and noCommit is passed on unchanged.
    return deleteRowsWhere(*this, "CLongPanelID_70", longPanel, noCommit, "delAllByLongPanelID");
}

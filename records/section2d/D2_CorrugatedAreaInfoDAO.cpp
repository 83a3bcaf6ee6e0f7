/*
 * Binds a corrugated area to table T_D2_CorrugatedAreaInfo_18, keeping each of its two id lists in
 * a single text column.
 */
#include "D2_CorrugatedAreaInfoDAO.h"

QEM_COLUMNS(D2_CorrugatedAreaInfoDAO, D2_CorrugatedAreaInfoMapper, "T_D2_CorrugatedAreaInfo_18",
    col("CGeoIDs_52", &D2_CorrugatedAreaInfoDAO::geoIDs),
    col("CPanelIDs_52", &D2_CorrugatedAreaInfoDAO::panelIDs),
    col("CParaID_18", &D2_CorrugatedAreaInfoDAO::paraID).index(),
    col("CTypeID_42", &D2_CorrugatedAreaInfoDAO::typeID),
    col("CXPosition_42", &D2_CorrugatedAreaInfoDAO::xPosition))

ResultMsg D2_CorrugatedAreaInfoDAO::FindByParaID(int paraID, std::list<D2_CorrugatedAreaInfoDAO*>& out) {
    // Several areas can share one para id, so the matches come back as a list.
    return findRecordsByInt<D2_CorrugatedAreaInfoDAO>("_paraID", paraID, out);
}

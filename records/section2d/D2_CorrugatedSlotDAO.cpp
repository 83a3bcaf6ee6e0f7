/*
 * Binds a corrugation slot to table T_D2_CorrugatedSlot_18 and finds slots by para id.
 */
#include "D2_CorrugatedSlotDAO.h"

QEM_COLUMNS(D2_CorrugatedSlotDAO, D2_CorrugatedSlotMapper, "T_D2_CorrugatedSlot_18",
    col("CA_18", &D2_CorrugatedSlotDAO::a),
    col("CB_18", &D2_CorrugatedSlotDAO::b),
    col("CC_18", &D2_CorrugatedSlotDAO::c),
    col("CIndex_18", &D2_CorrugatedSlotDAO::index),
    col("CParaID_18", &D2_CorrugatedSlotDAO::paraID).index())

ResultMsg D2_CorrugatedSlotDAO::FindByParaID(int paraID, std::list<D2_CorrugatedSlotDAO*>& out) {
    // A caller that needs the slots in sequence must sort the list on index itself.
    return findRecordsByInt<D2_CorrugatedSlotDAO>("_paraID", paraID, out);
}

/*
 * Maps fatigue-load values to T_Fpso_Fatigue_Load_61 and looks them up through the indexed section
 * ID.
 */
#include "Fpso_Fatigue_LoadDAO.h"

QEM_COLUMNS(Fpso_Fatigue_LoadDAO, Fpso_Fatigue_LoadMapper, "T_Fpso_Fatigue_Load_61",
    col("COrder_61", &Fpso_Fatigue_LoadDAO::order),
    col("CPrimaryCkey_61", &Fpso_Fatigue_LoadDAO::primaryCkey),
    col("CSecondaryCkey_61", &Fpso_Fatigue_LoadDAO::secondaryCkey),
    col("CSectionID_61", &Fpso_Fatigue_LoadDAO::sectionID).index(),
    col("CValue_61", &Fpso_Fatigue_LoadDAO::value))

ResultMsg Fpso_Fatigue_LoadDAO::FindBySectionID(int sectionID,
        std::list<Fpso_Fatigue_LoadDAO*>& out) {
    // The order field isn't passed on here, so this call asks for no sorting by it.
    return findRecordsByInt<Fpso_Fatigue_LoadDAO>("_sectionID", sectionID, out);
}

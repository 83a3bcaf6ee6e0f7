/*
 * Maps dynamic-load values to T_Fpso_Dynamic_Load_61 and fetches those of one section.
 */
#include "Fpso_Dynamic_LoadDAO.h"

// Only the sectionID column is marked index(), and it is the field the finder searches on.
QEM_COLUMNS(Fpso_Dynamic_LoadDAO, Fpso_Dynamic_LoadMapper, "T_Fpso_Dynamic_Load_61",
    col("CDraughtID_61", &Fpso_Dynamic_LoadDAO::draughtID),
    col("CJobmode_61", &Fpso_Dynamic_LoadDAO::jobmode),
    col("COrder_61", &Fpso_Dynamic_LoadDAO::order),
    col("CPrimaryCkey_61", &Fpso_Dynamic_LoadDAO::primaryCkey),
    col("CSecondaryCkey_61", &Fpso_Dynamic_LoadDAO::secondaryCkey),
    col("CSectionID_61", &Fpso_Dynamic_LoadDAO::sectionID).index(),
    col("CValue_61", &Fpso_Dynamic_LoadDAO::value))

ResultMsg Fpso_Dynamic_LoadDAO::FindBySectionID(int sectionID,
        std::list<Fpso_Dynamic_LoadDAO*>& out) {
    // The key is the underscored field name, not the column CSectionID_61.
    return findRecordsByInt<Fpso_Dynamic_LoadDAO>("_sectionID", sectionID, out);
}

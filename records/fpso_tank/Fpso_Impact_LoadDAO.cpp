/*
 * Maps betaCexp and its section to T_Fpso_Impact_Load_61; the lookup goes by the section ID, the
 * column marked index().
 */
#include "Fpso_Impact_LoadDAO.h"

QEM_COLUMNS(Fpso_Impact_LoadDAO, Fpso_Impact_LoadMapper, "T_Fpso_Impact_Load_61",
    col("CBetaCexp_61", &Fpso_Impact_LoadDAO::betaCexp),
    col("CSectionID_61", &Fpso_Impact_LoadDAO::sectionID).index())

ResultMsg Fpso_Impact_LoadDAO::FindBySectionID(int sectionID,
        std::list<Fpso_Impact_LoadDAO*>& out) {
    return findRecordsByInt<Fpso_Impact_LoadDAO>("_sectionID", sectionID, out);
}

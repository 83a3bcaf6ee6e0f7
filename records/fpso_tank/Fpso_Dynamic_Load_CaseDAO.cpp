/*
 * Maps dynamic load cases to T_Fpso_Dynamic_Load_Case_61 and looks them up through the indexed
 * section ID.
 */
#include "Fpso_Dynamic_Load_CaseDAO.h"

QEM_COLUMNS(Fpso_Dynamic_Load_CaseDAO, Fpso_Dynamic_Load_CaseMapper, "T_Fpso_Dynamic_Load_Case_61",
    col("CDraughtID_61", &Fpso_Dynamic_Load_CaseDAO::draughtID),
    col("CEnabled_61", &Fpso_Dynamic_Load_CaseDAO::enabled),
    col("CJobmode_61", &Fpso_Dynamic_Load_CaseDAO::jobmode),
    col("CSectionID_61", &Fpso_Dynamic_Load_CaseDAO::sectionID).index())

ResultMsg Fpso_Dynamic_Load_CaseDAO::FindBySectionID(int sectionID,
        std::list<Fpso_Dynamic_Load_CaseDAO*>& out) {
    // The enabled flag plays no part in the condition, so callers must check it themselves.
    return findRecordsByInt<Fpso_Dynamic_Load_CaseDAO>("_sectionID", sectionID, out);
}

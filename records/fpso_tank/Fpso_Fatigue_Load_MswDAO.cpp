/*
 * Maps the two Msw texts of a section to T_Fpso_Fatigue_Load_Msw_61.
 */
#include "Fpso_Fatigue_Load_MswDAO.h"

QEM_COLUMNS(Fpso_Fatigue_Load_MswDAO, Fpso_Fatigue_Load_MswMapper, "T_Fpso_Fatigue_Load_Msw_61",
    col("CMswCvn_61", &Fpso_Fatigue_Load_MswDAO::mswCvn),
    col("CMswCvp_61", &Fpso_Fatigue_Load_MswDAO::mswCvp),
    col("CSectionID_61", &Fpso_Fatigue_Load_MswDAO::sectionID).index())

ResultMsg Fpso_Fatigue_Load_MswDAO::FindBySectionID(int sectionID,
        std::list<Fpso_Fatigue_Load_MswDAO*>& out) {
    // The result is a list, so a caller must allow for a count other than one.
    return findRecordsByInt<Fpso_Fatigue_Load_MswDAO>("_sectionID", sectionID, out);
}

/*
 * Maps the slamming-load inputs to their table and finds them by section through findRecordsByInt.
 */
#include "Fpso_Slamming_LoadDAO.h"

QEM_COLUMNS(Fpso_Slamming_LoadDAO, Fpso_Slamming_LoadMapper, "T_Fpso_Slamming_Load_61",
    col("CBallastCfull_61", &Fpso_Slamming_LoadDAO::ballastCfull),
    col("CBetaCexp_61", &Fpso_Slamming_LoadDAO::betaCexp),
    col("CCbl_61", &Fpso_Slamming_LoadDAO::cbl),
    col("CDraught_61", &Fpso_Slamming_LoadDAO::draught),
    col("CSectionID_61", &Fpso_Slamming_LoadDAO::sectionID).index())

ResultMsg Fpso_Slamming_LoadDAO::FindBySectionID(int sectionID,
        std::list<Fpso_Slamming_LoadDAO*>& out) {
    // The key begins with a small s, "_sectionID", though the column is CSectionID_61.
    return findRecordsByInt<Fpso_Slamming_LoadDAO>("_sectionID", sectionID, out);
}

/*
 * Maps the sloshing section record to its table and finds records by tank or by tsec id. Both
 * finders hand one integer and a field key to the same shared lookup, and return its result
 * unchanged.
 */
#include "Csr_Tank_Sloshing_SectionDAO.h"

// The two columns marked index() are the ones the finders below search by.
QEM_COLUMNS(Csr_Tank_Sloshing_SectionDAO, Csr_Tank_Sloshing_SectionMapper, "T_Csr_Tank_Sloshing_Section_63",
    col("CBtransPlane_63", &Csr_Tank_Sloshing_SectionDAO::btransPlane),
    col("CBtransswashBulkhead_63", &Csr_Tank_Sloshing_SectionDAO::btransswashBulkhead),
    col("CFrame_63", &Csr_Tank_Sloshing_SectionDAO::frame),
    col("COffsetX_63", &Csr_Tank_Sloshing_SectionDAO::offsetX),
    col("CTankID_63", &Csr_Tank_Sloshing_SectionDAO::tankID).index(),
    col("CTsecID_63", &Csr_Tank_Sloshing_SectionDAO::tsecID).index())

ResultMsg Csr_Tank_Sloshing_SectionDAO::FindByTankID(int tankID, std::list<Csr_Tank_Sloshing_SectionDAO*>& out) {
    // The key is the field name with a leading underscore, not the column name CTankID_63.
    return findRecordsByInt<Csr_Tank_Sloshing_SectionDAO>("_tankID", tankID, out);
}

ResultMsg Csr_Tank_Sloshing_SectionDAO::FindByTsecID(int tsecID, std::list<Csr_Tank_Sloshing_SectionDAO*>& out) {
    // Same lookup on the other indexed field; the two ids are never combined in one search.
    return findRecordsByInt<Csr_Tank_Sloshing_SectionDAO>("_tsecID", tsecID, out);
}

/*
 * Binds the section ids of a tank to table T_Tyk_Tank_Reftsec_12 and finds them by tank id.
 */
#include "Tyk_Tank_ReftsecDAO.h"

QEM_COLUMNS(Tyk_Tank_ReftsecDAO, Tyk_Tank_ReftsecMapper, "T_Tyk_Tank_Reftsec_12",
    col("CAft_tsecID_12", &Tyk_Tank_ReftsecDAO::aft_tsecID),
    col("CBRegular_12", &Tyk_Tank_ReftsecDAO::bRegular),
    col("CFore_tsecID_12", &Tyk_Tank_ReftsecDAO::fore_tsecID),
    col("CMid_tsecID_12", &Tyk_Tank_ReftsecDAO::mid_tsecID),
    col("CTankID_12", &Tyk_Tank_ReftsecDAO::tankID).index())

ResultMsg Tyk_Tank_ReftsecDAO::FindByTankID(int tankID, std::list<Tyk_Tank_ReftsecDAO*>& out) {
    // The result is a list, so one tank may give several records or none.
    return findRecordsByInt<Tyk_Tank_ReftsecDAO>("_tankID", tankID, out);
}

/*
 * Binds the shear-correction values to table T_Tyk_Tank_ShearCorrect_12 and finds them by tank id.
 */
#include "Tyk_Tank_ShearCorrectDAO.h"

// CLocation_13 is the one column here that does not end in _12.
QEM_COLUMNS(Tyk_Tank_ShearCorrectDAO, Tyk_Tank_ShearCorrectMapper, "T_Tyk_Tank_ShearCorrect_12",
    col("CAq_n50_12", &Tyk_Tank_ShearCorrectDAO::aq_n50),
    col("CAt_n50_12", &Tyk_Tank_ShearCorrectDAO::at_n50),
    col("CIpm_n50_12", &Tyk_Tank_ShearCorrectDAO::ipm_n50),
    col("CLocation_13", &Tyk_Tank_ShearCorrectDAO::location),
    col("CNFloor_12", &Tyk_Tank_ShearCorrectDAO::nFloor),
    col("CNS_12", &Tyk_Tank_ShearCorrectDAO::nS),
    col("CTankID_12", &Tyk_Tank_ShearCorrectDAO::tankID).index(),
    col("CVcwbt_12", &Tyk_Tank_ShearCorrectDAO::vcwbt))

ResultMsg Tyk_Tank_ShearCorrectDAO::FindByTankID(int tankID,
        std::list<Tyk_Tank_ShearCorrectDAO*>& out) {
    // The key must follow the member tankID, not the column CTankID_12.
    return findRecordsByInt<Tyk_Tank_ShearCorrectDAO>("_tankID", tankID, out);
}

/*
 * Binds the sloshing data to table T_Tyk_Tank_Sloshing_12 and finds the records of a tank.
 */
#include "Tyk_Tank_SloshingDAO.h"

QEM_COLUMNS(Tyk_Tank_SloshingDAO, Tyk_Tank_SloshingMapper, "T_Tyk_Tank_Sloshing_12",
    col("CTankID_12", &Tyk_Tank_SloshingDAO::tankID).index(),
    col("CBCellular_12", &Tyk_Tank_SloshingDAO::bCellular),
    col("CNwt_12", &Tyk_Tank_SloshingDAO::nwt),
    col("CNwf_12", &Tyk_Tank_SloshingDAO::nwf),
    col("CNwl_12", &Tyk_Tank_SloshingDAO::nwl),
    col("CNgrd_12", &Tyk_Tank_SloshingDAO::ngrd),
    col("CTsecID_12", &Tyk_Tank_SloshingDAO::tsecID))

ResultMsg Tyk_Tank_SloshingDAO::FindByTankID(int tankID, std::list<Tyk_Tank_SloshingDAO*>& out) {
    // Matches on tankID, whose column is marked with index(); the list may hold none, one or
    // several records.
    return findRecordsByInt<Tyk_Tank_SloshingDAO>("_tankID", tankID, out);
}

/*
 * Binds the sloshing detail of a tank to table T_Tyk_Tank_Sloshing_Detail_12.
 */
#include "Tyk_Tank_Sloshing_DetailDAO.h"

// The tank and hfill columns end in _18 and the rest in _12. The tank column carries no index()
// mark, unlike the one in Tyk_Tank_SloshingDAO.
QEM_COLUMNS(Tyk_Tank_Sloshing_DetailDAO, Tyk_Tank_Sloshing_DetailMapper, "T_Tyk_Tank_Sloshing_Detail_12",
    col("CAgrd_12", &Tyk_Tank_Sloshing_DetailDAO::agrd),
    col("CAwf_12", &Tyk_Tank_Sloshing_DetailDAO::awf),
    col("CAwl_12", &Tyk_Tank_Sloshing_DetailDAO::awl),
    col("CAwt_12", &Tyk_Tank_Sloshing_DetailDAO::awt),
    col("CBPart_12", &Tyk_Tank_Sloshing_DetailDAO::bPart),
    col("CBtk_h_12", &Tyk_Tank_Sloshing_DetailDAO::btk_h),
    col("CHfill_18", &Tyk_Tank_Sloshing_DetailDAO::hfill),
    col("CLtk_h_12", &Tyk_Tank_Sloshing_DetailDAO::ltk_h),
    col("CTankID_18", &Tyk_Tank_Sloshing_DetailDAO::tankID))

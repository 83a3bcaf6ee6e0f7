/*
 * Binds the oil-tanker fields of a tank to table T_Tyk_Tank_OtInfo_13.
 */
#include "Tyk_Tank_OtInfoDAO.h"

// Fields such as lib, bib, lfs and btop also exist in Tyk_Tank_BcInfoDAO, but their columns end in
// _12 there and in _13 here.
QEM_COLUMNS(Tyk_Tank_OtInfoDAO, Tyk_Tank_OtInfoMapper, "T_Tyk_Tank_OtInfo_13",
    col("CTankID_13", &Tyk_Tank_OtInfoDAO::tankID),
    col("CLtk_13", &Tyk_Tank_OtInfoDAO::ltk),
    col("CBectbhd_13", &Tyk_Tank_OtInfoDAO::bectbhd),
    col("CBtk_13", &Tyk_Tank_OtInfoDAO::btk),
    col("CBtk_mid_13", &Tyk_Tank_OtInfoDAO::btk_mid),
    col("CLdk_13", &Tyk_Tank_OtInfoDAO::ldk),
    col("CBdk_13", &Tyk_Tank_OtInfoDAO::bdk),
    col("CLib_13", &Tyk_Tank_OtInfoDAO::lib),
    col("CBib_13", &Tyk_Tank_OtInfoDAO::bib),
    col("CLfs_13", &Tyk_Tank_OtInfoDAO::lfs),
    col("CBtop_13", &Tyk_Tank_OtInfoDAO::btop),
    col("CBebaltk_13", &Tyk_Tank_OtInfoDAO::bebaltk),
    col("CBwe_13", &Tyk_Tank_OtInfoDAO::bwe))

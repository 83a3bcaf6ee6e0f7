/*
 * Binds the bulk-carrier fields to table T_Tyk_Tank_BcInfo_12 and finds the records of a tank by
 * its id.
 */
#include "Tyk_Tank_BcInfoDAO.h"

// The suffix belongs to the column name: the eight hc_ columns end in _13 and the others in _12,
// so query text cannot assume one suffix.
QEM_COLUMNS(Tyk_Tank_BcInfoDAO, Tyk_Tank_BcInfoMapper, "T_Tyk_Tank_BcInfo_12",
    col("CBh_12", &Tyk_Tank_BcInfoDAO::bh),
    col("CBib_12", &Tyk_Tank_BcInfoDAO::bib),
    col("CBtop_12", &Tyk_Tank_BcInfoDAO::btop),
    col("CHc_aft_offsetx_13", &Tyk_Tank_BcInfoDAO::hc_aft_offsetx),
    col("CHc_fore_offsetx_13", &Tyk_Tank_BcInfoDAO::hc_fore_offsetx),
    col("CHc_h_13", &Tyk_Tank_BcInfoDAO::hc_h),
    col("CHc_mblk_13", &Tyk_Tank_BcInfoDAO::hc_mblk),
    col("CHc_xa_fr_13", &Tyk_Tank_BcInfoDAO::hc_xa_fr),
    col("CHc_xf_fr_13", &Tyk_Tank_BcInfoDAO::hc_xf_fr),
    col("CHc_y_13", &Tyk_Tank_BcInfoDAO::hc_y),
    col("CHc_zh_13", &Tyk_Tank_BcInfoDAO::hc_zh),
    col("CHdb_12", &Tyk_Tank_BcInfoDAO::hdb),
    col("CHhpl_12", &Tyk_Tank_BcInfoDAO::hhpl),
    col("CLfs_12", &Tyk_Tank_BcInfoDAO::lfs),
    col("CLh_12", &Tyk_Tank_BcInfoDAO::lh),
    col("CLib_12", &Tyk_Tank_BcInfoDAO::lib),
    col("CTankID_12", &Tyk_Tank_BcInfoDAO::tankID).index(),
    col("CTheth_12", &Tyk_Tank_BcInfoDAO::theth),
    col("CVts_12", &Tyk_Tank_BcInfoDAO::vts))

ResultMsg Tyk_Tank_BcInfoDAO::FindByTankID(int tankID, std::list<Tyk_Tank_BcInfoDAO*>& out) {
    // The key is the member name behind an underscore, not the column CTankID_12. Matches arrive
    // in a list, so callers must cope with none or several.
    return findRecordsByInt<Tyk_Tank_BcInfoDAO>("_tankID", tankID, out);
}

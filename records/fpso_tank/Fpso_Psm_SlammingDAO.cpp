/*
 * Ties the slamming record of a member to its table and fetches records by section. Each col entry
 * pairs a stored column name with the member that holds its value, and FindBySectionID leaves the
 * search to findRecordsByInt.
 */
#include "Fpso_Psm_SlammingDAO.h"

// CS_64 and Css_64 are different columns, for s and ss. The suffix is part of the stored name and
// varies: CMaterial_69 stands among names ending in _64.
QEM_COLUMNS(Fpso_Psm_SlammingDAO, Fpso_Psm_SlammingMapper, "T_Fpso_Psm_Slamming_64",
    col("CMaterial_69", &Fpso_Psm_SlammingDAO::material),
    col("CS_64", &Fpso_Psm_SlammingDAO::s),
    col("Cbeff_64", &Fpso_Psm_SlammingDAO::beff),
    col("Cdimension_64", &Fpso_Psm_SlammingDAO::dimension),
    col("Cdistance_2_shear_end_64", &Fpso_Psm_SlammingDAO::distance_2_shear_end),
    col("Clcp_x_64", &Fpso_Psm_SlammingDAO::lcp_x),
    col("Clshr_64", &Fpso_Psm_SlammingDAO::lshr),
    col("Cname_64", &DAO::name),
    col("Cphiw_64", &Fpso_Psm_SlammingDAO::phiw),
    col("Creh_64", &Fpso_Psm_SlammingDAO::reh),
    col("Cruletype_64", &Fpso_Psm_SlammingDAO::ruletype),
    col("CsectionID_64", &Fpso_Psm_SlammingDAO::sectionID).index(),
    col("Css_64", &Fpso_Psm_SlammingDAO::ss),
    col("Ctank_attach_64", &Fpso_Psm_SlammingDAO::tank_attach),
    col("Ctank_psm_64", &Fpso_Psm_SlammingDAO::tank_psm),
    col("Ctca_flange_64", &Fpso_Psm_SlammingDAO::tca_flange),
    col("Ctca_web_64", &Fpso_Psm_SlammingDAO::tca_web),
    col("Ctcp_64", &Fpso_Psm_SlammingDAO::tcp),
    col("Ctp_64", &Fpso_Psm_SlammingDAO::tp))

ResultMsg Fpso_Psm_SlammingDAO::FindBySectionID(int sectionID,
        std::list<Fpso_Psm_SlammingDAO*>& out) {
    // The key is the text "_sectionID", not the column name CsectionID_64.
    return findRecordsByInt<Fpso_Psm_SlammingDAO>("_sectionID", sectionID, out);
}

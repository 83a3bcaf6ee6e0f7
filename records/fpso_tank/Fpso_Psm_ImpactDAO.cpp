/*
 * Maps the impact record, with its dimensions, angles, materials and tank fields, to
 * T_Fpso_Psm_Impact_64. FindBySectionID gets the records of one section through the sectionID
 * field, whose column is marked index().
 */
#include "Fpso_Psm_ImpactDAO.h"

// Apart from CMaterial_69 and CS_64, a column name is C, the field name in its own case and _64,
// so beff gives Cbeff_64 and name, inherited from DAO, gives Cname_64.
QEM_COLUMNS(Fpso_Psm_ImpactDAO, Fpso_Psm_ImpactMapper, "T_Fpso_Psm_Impact_64",
    col("CMaterial_69", &Fpso_Psm_ImpactDAO::material),
    col("CS_64", &Fpso_Psm_ImpactDAO::s),
    col("Calpha_wl_64", &Fpso_Psm_ImpactDAO::alpha_wl),
    col("Cbeff_64", &Fpso_Psm_ImpactDAO::beff),
    col("Cdimension_64", &Fpso_Psm_ImpactDAO::dimension),
    col("Cgamma_wl_64", &Fpso_Psm_ImpactDAO::gamma_wl),
    col("Clbdg_64", &Fpso_Psm_ImpactDAO::lbdg),
    col("Clcp_x_64", &Fpso_Psm_ImpactDAO::lcp_x),
    col("Clcp_y_64", &Fpso_Psm_ImpactDAO::lcp_y),
    col("Clcp_z_64", &Fpso_Psm_ImpactDAO::lcp_z),
    col("Clshr_64", &Fpso_Psm_ImpactDAO::lshr),
    col("Cname_64", &DAO::name),
    col("Cphiw_64", &Fpso_Psm_ImpactDAO::phiw),
    col("Creh_64", &Fpso_Psm_ImpactDAO::reh),
    col("Cruletype_64", &Fpso_Psm_ImpactDAO::ruletype),
    col("CsectionID_64", &Fpso_Psm_ImpactDAO::sectionID).index(),
    col("Csigma_crb_64", &Fpso_Psm_ImpactDAO::sigma_crb),
    col("Ctank_attach_64", &Fpso_Psm_ImpactDAO::tank_attach),
    col("Ctank_psm_64", &Fpso_Psm_ImpactDAO::tank_psm),
    col("Ctca_flange_64", &Fpso_Psm_ImpactDAO::tca_flange),
    col("Ctca_web_64", &Fpso_Psm_ImpactDAO::tca_web),
    col("Ctcp_64", &Fpso_Psm_ImpactDAO::tcp),
    col("Ctp_64", &Fpso_Psm_ImpactDAO::tp),
    col("Cweb_angle_64", &Fpso_Psm_ImpactDAO::web_angle))

ResultMsg Fpso_Psm_ImpactDAO::FindBySectionID(int sectionID, std::list<Fpso_Psm_ImpactDAO*>& out) {
    // The ResultMsg of the shared integer lookup is returned as it is, so callers get its outcome
    // directly.
    return findRecordsByInt<Fpso_Psm_ImpactDAO>("_sectionID", sectionID, out);
}

/*
 * Binds the stiffener yield record to its table and finds records by section. Where the plate
 * record splits beff, tcp, tp and the lcp values into an inner and an outer one, this record has a
 * single value of each.
 */
#include "Fpso_Psm_Yield_StiffnerDAO.h"

// The spelling Stiffner is part of the stored table name, so it has to stay as it is. with_hole
// and hole_height are separate columns, and setting one leaves the other as it was.
QEM_COLUMNS(Fpso_Psm_Yield_StiffnerDAO, Fpso_Psm_Yield_StiffnerMapper, "T_Fpso_Psm_Yield_Stiffner_64",
    col("CMaterial_69", &Fpso_Psm_Yield_StiffnerDAO::material),
    col("CS_64", &Fpso_Psm_Yield_StiffnerDAO::s),
    col("Cbeff_64", &Fpso_Psm_Yield_StiffnerDAO::beff),
    col("Cdimension_64", &Fpso_Psm_Yield_StiffnerDAO::dimension),
    col("Chole_height_64", &Fpso_Psm_Yield_StiffnerDAO::hole_height),
    col("Clbdg_64", &Fpso_Psm_Yield_StiffnerDAO::lbdg),
    col("Clcp_x_64", &Fpso_Psm_Yield_StiffnerDAO::lcp_x),
    col("Clcp_y_64", &Fpso_Psm_Yield_StiffnerDAO::lcp_y),
    col("Clcp_z_64", &Fpso_Psm_Yield_StiffnerDAO::lcp_z),
    col("Clshr_64", &Fpso_Psm_Yield_StiffnerDAO::lshr),
    col("Cname_64", &DAO::name),
    col("Cphiw_64", &Fpso_Psm_Yield_StiffnerDAO::phiw),
    col("Creh_64", &Fpso_Psm_Yield_StiffnerDAO::reh),
    col("Cruletype_64", &Fpso_Psm_Yield_StiffnerDAO::ruletype),
    col("CsectionID_64", &Fpso_Psm_Yield_StiffnerDAO::sectionID).index(),
    col("Ctank_attach_64", &Fpso_Psm_Yield_StiffnerDAO::tank_attach),
    col("Ctank_psm_64", &Fpso_Psm_Yield_StiffnerDAO::tank_psm),
    col("Ctca_flange_64", &Fpso_Psm_Yield_StiffnerDAO::tca_flange),
    col("Ctca_web_64", &Fpso_Psm_Yield_StiffnerDAO::tca_web),
    col("Ctcp_64", &Fpso_Psm_Yield_StiffnerDAO::tcp),
    col("Ctp_64", &Fpso_Psm_Yield_StiffnerDAO::tp),
    col("Cwith_hole_64", &Fpso_Psm_Yield_StiffnerDAO::with_hole))

ResultMsg Fpso_Psm_Yield_StiffnerDAO::FindBySectionID(int sectionID,
        std::list<Fpso_Psm_Yield_StiffnerDAO*>& out) {
    // Searches by "_sectionID"; the matching column, CsectionID_64, is the one marked index()
    // above.
    return findRecordsByInt<Fpso_Psm_Yield_StiffnerDAO>("_sectionID", sectionID, out);
}

/*
 * Maps the plate yield record to its table and looks records up by section. The _in and _out
 * values have columns of their own, so one row carries both sides of the plate. FindBySectionID
 * passes the id to findRecordsByInt and returns its ResultMsg unchanged.
 */
#include "Fpso_Psm_Yield_PlateDAO.h"

// CTank_out_69 and Ctank_in_64 differ in case and suffix, so a column name can't be worked out
// from its partner by swapping in and out. name is bound through DAO, the base that provides it.
QEM_COLUMNS(Fpso_Psm_Yield_PlateDAO, Fpso_Psm_Yield_PlateMapper, "T_Fpso_Psm_Yield_Plate_64",
    col("CH_69", &Fpso_Psm_Yield_PlateDAO::h),
    col("CMaterial_69", &Fpso_Psm_Yield_PlateDAO::material),
    col("CS_64", &Fpso_Psm_Yield_PlateDAO::s),
    col("CT_69", &Fpso_Psm_Yield_PlateDAO::t),
    col("CTank_out_69", &Fpso_Psm_Yield_PlateDAO::tank_out),
    col("Cbeff_in_64", &Fpso_Psm_Yield_PlateDAO::beff_in),
    col("Cbeff_out_64", &Fpso_Psm_Yield_PlateDAO::beff_out),
    col("Cdimension_64", &Fpso_Psm_Yield_PlateDAO::dimension),
    col("Clbdg_64", &Fpso_Psm_Yield_PlateDAO::lbdg),
    col("Clcp_x_in_64", &Fpso_Psm_Yield_PlateDAO::lcp_x_in),
    col("Clcp_x_out_64", &Fpso_Psm_Yield_PlateDAO::lcp_x_out),
    col("Clcp_y_in_64", &Fpso_Psm_Yield_PlateDAO::lcp_y_in),
    col("Clcp_y_out_64", &Fpso_Psm_Yield_PlateDAO::lcp_y_out),
    col("Clcp_z_in_64", &Fpso_Psm_Yield_PlateDAO::lcp_z_in),
    col("Clcp_z_out_64", &Fpso_Psm_Yield_PlateDAO::lcp_z_out),
    col("Clshr_64", &Fpso_Psm_Yield_PlateDAO::lshr),
    col("Cname_64", &DAO::name),
    col("Cphiw_64", &Fpso_Psm_Yield_PlateDAO::phiw),
    col("Creh_64", &Fpso_Psm_Yield_PlateDAO::reh),
    col("Cruletype_64", &Fpso_Psm_Yield_PlateDAO::ruletype),
    col("CsectionID_64", &Fpso_Psm_Yield_PlateDAO::sectionID).index(),
    col("Ctank_between_64", &Fpso_Psm_Yield_PlateDAO::tank_between),
    col("Ctank_in_64", &Fpso_Psm_Yield_PlateDAO::tank_in),
    col("Ctca_web_64", &Fpso_Psm_Yield_PlateDAO::tca_web),
    col("Ctcp_in_64", &Fpso_Psm_Yield_PlateDAO::tcp_in),
    col("Ctcp_out_64", &Fpso_Psm_Yield_PlateDAO::tcp_out),
    col("Ctp_in_64", &Fpso_Psm_Yield_PlateDAO::tp_in),
    col("Ctp_out_64", &Fpso_Psm_Yield_PlateDAO::tp_out))

ResultMsg Fpso_Psm_Yield_PlateDAO::FindBySectionID(int sectionID,
        std::list<Fpso_Psm_Yield_PlateDAO*>& out) {
    // The result is a list because several plates may share a section.
    return findRecordsByInt<Fpso_Psm_Yield_PlateDAO>("_sectionID", sectionID, out);
}

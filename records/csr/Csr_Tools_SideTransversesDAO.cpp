/*
 * Connects the side transverse record to its table and finds the records of one section. Lower and
 * upper values have their own columns, so both ends of a member travel in a single row.
 * FindBySectionID filters through the sectionID entry of the list.
 */
#include "Csr_Tools_SideTransversesDAO.h"

// The two material columns carry the end before the suffix, as in CMaterialID_Low_27 and
// CMaterialID_Up_27; the other columns end in _2. The upper yield is spelt CYeild_up_2, matching
// the member yeild_up, so a text search for "yield" finds the lower one only. No name column is
// bound.
QEM_COLUMNS(Csr_Tools_SideTransversesDAO, Csr_Tools_SideTransversesMapper,
    "T_Csr_Tools_SideTransverses_2",
    col("CFr_mid_tk_2", &Csr_Tools_SideTransversesDAO::fr_mid_tk),
    col("CHl_2", &Csr_Tools_SideTransversesDAO::hl),
    col("CHu_2", &Csr_Tools_SideTransversesDAO::hu),
    col("CHw_eff_low_2", &Csr_Tools_SideTransversesDAO::hw_eff_low),
    col("CHw_eff_up_2", &Csr_Tools_SideTransversesDAO::hw_eff_up),
    col("CK_low_2", &Csr_Tools_SideTransversesDAO::k_low),
    col("CK_up_2", &Csr_Tools_SideTransversesDAO::k_up),
    col("CL_bdg_st_2", &Csr_Tools_SideTransversesDAO::l_bdg_st),
    col("CL_bdg_st_ct_2", &Csr_Tools_SideTransversesDAO::l_bdg_st_ct),
    col("CL_st_2", &Csr_Tools_SideTransversesDAO::l_st),
    col("CL_st_ct_2", &Csr_Tools_SideTransversesDAO::l_st_ct),
    col("CMaterialID_Low_27", &Csr_Tools_SideTransversesDAO::materialID_Low),
    col("CMaterialID_Up_27", &Csr_Tools_SideTransversesDAO::materialID_Up),
    col("CPhiw_2", &Csr_Tools_SideTransversesDAO::phiw),
    col("CS_2", &Csr_Tools_SideTransversesDAO::s),
    col("CSectionID_2", &Csr_Tools_SideTransversesDAO::sectionID).index(),
    col("CStr_2", &Csr_Tools_SideTransversesDAO::str),
    col("CT_web_offer_2", &Csr_Tools_SideTransversesDAO::t_web_offer),
    col("CT_web_offer_low_2", &Csr_Tools_SideTransversesDAO::t_web_offer_low),
    col("CT_web_offer_mid_2", &Csr_Tools_SideTransversesDAO::t_web_offer_mid),
    col("CTca_low_2", &Csr_Tools_SideTransversesDAO::tca_low),
    col("CTca_mid_2", &Csr_Tools_SideTransversesDAO::tca_mid),
    col("CTca_up_2", &Csr_Tools_SideTransversesDAO::tca_up),
    col("CX_mid_tk_2", &Csr_Tools_SideTransversesDAO::x_mid_tk),
    col("CYeild_up_2", &Csr_Tools_SideTransversesDAO::yeild_up),
    col("CYield_low_2", &Csr_Tools_SideTransversesDAO::yield_low),
    col("CZ_mid_st_2", &Csr_Tools_SideTransversesDAO::z_mid_st),
    col("CZ_mid_st_bdg_2", &Csr_Tools_SideTransversesDAO::z_mid_st_bdg))

ResultMsg Csr_Tools_SideTransversesDAO::FindBySectionID(int sectionID,
                                                        std::list<Csr_Tools_SideTransversesDAO*>& out) {
    // One section can own several side transverses, which is why the result is a list.
    return findRecordsByInt<Csr_Tools_SideTransversesDAO>("_sectionID", sectionID, out);
}

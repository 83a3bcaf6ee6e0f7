/*
 * Maps the deck transverse record to its table and finds the records of one section. As with the
 * cross tie, the link is the indexed sectionID column, and the finder fills the caller's list
 * through the shared integer lookup.
 */
#include "Csr_Tools_DeckTransverseDAO.h"

// A column name is C, the field name with its first letter in upper case, and a suffix. The last
// number is therefore the suffix and not part of the field: CT_ca_1_2 is t_ca_1 and CT_ca_2_2 is
// t_ca_2. materialID alone ends in _27.
QEM_COLUMNS(Csr_Tools_DeckTransverseDAO, Csr_Tools_DeckTransverseMapper,
    "T_Csr_Tools_DeckTransverse_2",
    col("CB_tk_2", &Csr_Tools_DeckTransverseDAO::b_tk),
    col("CBf_2", &Csr_Tools_DeckTransverseDAO::bf),
    col("CFr_mid_tk_2", &Csr_Tools_DeckTransverseDAO::fr_mid_tk),
    col("CHw_2", &Csr_Tools_DeckTransverseDAO::hw),
    col("CHw_eff_2", &Csr_Tools_DeckTransverseDAO::hw_eff),
    col("CK_2", &Csr_Tools_DeckTransverseDAO::k),
    col("CL_bdg_dt_2", &Csr_Tools_DeckTransverseDAO::l_bdg_dt),
    col("CL_shr_dt_2", &Csr_Tools_DeckTransverseDAO::l_shr_dt),
    col("CMaterialID_27", &Csr_Tools_DeckTransverseDAO::materialID),
    col("CNeartbhd_2", &Csr_Tools_DeckTransverseDAO::neartbhd),
    col("CPhiw_2", &Csr_Tools_DeckTransverseDAO::phiw),
    col("CS_2", &Csr_Tools_DeckTransverseDAO::s),
    col("CSectionID_2", &Csr_Tools_DeckTransverseDAO::sectionID).index(),
    col("CT_ca_1_2", &Csr_Tools_DeckTransverseDAO::t_ca_1),
    col("CT_ca_2_2", &Csr_Tools_DeckTransverseDAO::t_ca_2),
    col("CT_ca_web_2", &Csr_Tools_DeckTransverseDAO::t_ca_web),
    col("CTankpos_2", &Csr_Tools_DeckTransverseDAO::tankpos),
    col("CTf_2", &Csr_Tools_DeckTransverseDAO::tf),
    col("CTw_2", &Csr_Tools_DeckTransverseDAO::tw),
    col("CUpper_2", &Csr_Tools_DeckTransverseDAO::upper),
    col("CX_mid_2", &Csr_Tools_DeckTransverseDAO::x_mid),
    col("CY_mid_2", &Csr_Tools_DeckTransverseDAO::y_mid),
    col("CY_toe_1_2", &Csr_Tools_DeckTransverseDAO::y_toe_1),
    col("CYield_2", &Csr_Tools_DeckTransverseDAO::yield),
    col("CZ_mid_2", &Csr_Tools_DeckTransverseDAO::z_mid))

ResultMsg Csr_Tools_DeckTransverseDAO::FindBySectionID(int sectionID,
                                                       std::list<Csr_Tools_DeckTransverseDAO*>& out) {
    // The key must keep naming the sectionID field if that field is renamed, since the compiler
    // does not check the text.
    return findRecordsByInt<Csr_Tools_DeckTransverseDAO>("_sectionID", sectionID, out);
}

/*
 * Connects the floor record to its table and looks floors up by section. The column list binds
 * each member to a column, and FindBySectionID relies on the sectionID binding to pick the rows.
 */
#include "Csr_Tools_DoubleBottomFloorsDAO.h"

// An inherited member cannot have an initialiser in this class, so name is assigned in the
// constructor body.
Csr_Tools_DoubleBottomFloorsDAO::Csr_Tools_DoubleBottomFloorsDAO() { name = ""; }

// CSectionID_2 is marked as an index because FindBySectionID selects by it. CMaterialID_27 is the
// one column here whose suffix is not _2.
QEM_COLUMNS(Csr_Tools_DoubleBottomFloorsDAO, Csr_Tools_DoubleBottomFloorsMapper,
    "T_Csr_Tools_DoubleBottomFloors_2",
    col("CFr_mid_2", &Csr_Tools_DoubleBottomFloorsDAO::fr_mid),
    col("CHw_eff_2", &Csr_Tools_DoubleBottomFloorsDAO::hw_eff),
    col("CK_2", &Csr_Tools_DoubleBottomFloorsDAO::k),
    col("CL_shr_2", &Csr_Tools_DoubleBottomFloorsDAO::l_shr),
    col("CMaterialID_27", &Csr_Tools_DoubleBottomFloorsDAO::materialID),
    col("CName_2", &DAO::name),
    col("CPhiw_2", &Csr_Tools_DoubleBottomFloorsDAO::phiw),
    col("CS_2", &Csr_Tools_DoubleBottomFloorsDAO::s),
    col("CSectionID_2", &Csr_Tools_DoubleBottomFloorsDAO::sectionID).index(),
    col("CShr_i_2", &Csr_Tools_DoubleBottomFloorsDAO::shr_i),
    col("CT_ca_2", &Csr_Tools_DoubleBottomFloorsDAO::t_ca),
    col("CT_offer_2", &Csr_Tools_DoubleBottomFloorsDAO::t_offer),
    col("CTankPos_2", &Csr_Tools_DoubleBottomFloorsDAO::tankPos),
    col("CX_mid_2", &Csr_Tools_DoubleBottomFloorsDAO::x_mid),
    col("CY_mid_span_2", &Csr_Tools_DoubleBottomFloorsDAO::y_mid_span),
    col("CYi_2", &Csr_Tools_DoubleBottomFloorsDAO::yi),
    col("CYield_2", &Csr_Tools_DoubleBottomFloorsDAO::yield))

ResultMsg Csr_Tools_DoubleBottomFloorsDAO::FindBySectionID(int sectionID,
                                                           std::list<Csr_Tools_DoubleBottomFloorsDAO*>& out) {
    // The key is the member name behind an underscore, not the column name CSectionID_2. It is a
    // plain string, so the compiler does not notice a misspelling.
    return findRecordsByInt<Csr_Tools_DoubleBottomFloorsDAO>("_sectionID", sectionID, out);
}

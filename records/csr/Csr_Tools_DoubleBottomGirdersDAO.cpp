/*
 * Binds the girder record to its table and finds the girders of one section. The lookup passes
 * through the sectionID binding, so the two have to stay consistent.
 */
#include "Csr_Tools_DoubleBottomGirdersDAO.h"

Csr_Tools_DoubleBottomGirdersDAO::Csr_Tools_DoubleBottomGirdersDAO() { name = ""; }

// The index sits on CSectionID_2, the column that the lookup below filters on. CName_2 fills a
// member of DAO, hence the different class in its binding.
QEM_COLUMNS(Csr_Tools_DoubleBottomGirdersDAO, Csr_Tools_DoubleBottomGirdersMapper,
    "T_Csr_Tools_DoubleBottomGirders_2",
    col("CHw_eff_2", &Csr_Tools_DoubleBottomGirdersDAO::hw_eff),
    col("CK_2", &Csr_Tools_DoubleBottomGirdersDAO::k),
    col("CLeban_2", &Csr_Tools_DoubleBottomGirdersDAO::leban),
    col("CMaterialID_27", &Csr_Tools_DoubleBottomGirdersDAO::materialID),
    col("CName_2", &DAO::name),
    col("CPhiw_2", &Csr_Tools_DoubleBottomGirdersDAO::phiw),
    col("CSectionID_2", &Csr_Tools_DoubleBottomGirdersDAO::sectionID).index(),
    col("CT_ca_2", &Csr_Tools_DoubleBottomGirdersDAO::t_ca),
    col("CT_offer_2", &Csr_Tools_DoubleBottomGirdersDAO::t_offer),
    col("CY_2", &Csr_Tools_DoubleBottomGirdersDAO::y),
    col("CYield_2", &Csr_Tools_DoubleBottomGirdersDAO::yield))

ResultMsg Csr_Tools_DoubleBottomGirdersDAO::FindBySectionID(int sectionID,
                                                            std::list<Csr_Tools_DoubleBottomGirdersDAO*>& out) {
    // The template argument sets the class of the records put into out; the status comes back
    // separately as the return value.
    return findRecordsByInt<Csr_Tools_DoubleBottomGirdersDAO>("_sectionID", sectionID, out);
}

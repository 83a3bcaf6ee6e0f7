/*
 * Maps the general check record to its table and finds the records of one section. Rows are
 * selected by section id alone: there is no owner type here, in contrast to the records handled
 * through PsmOwner.
 */
#include "Csr_Tools_PsmGeneralBcDAO.h"

// CT_build_5, CVol_5 and CY_z_5 end in _5 and CMaterialID_27 in _27, while the remaining columns
// end in _2. A new member needs its own entry here, or its value stays in memory only.
QEM_COLUMNS(Csr_Tools_PsmGeneralBcDAO, Csr_Tools_PsmGeneralBcMapper, "T_Csr_Tools_PsmGeneralBc_2",
    col("CA_2", &Csr_Tools_PsmGeneralBcDAO::a),
    col("CB_db_2", &Csr_Tools_PsmGeneralBcDAO::b_db),
    col("CBdb_hds_2", &Csr_Tools_PsmGeneralBcDAO::bdb_hds),
    col("CD0_2", &Csr_Tools_PsmGeneralBcDAO::d0),
    col("CD1_2", &Csr_Tools_PsmGeneralBcDAO::d1),
    col("CD2_2", &Csr_Tools_PsmGeneralBcDAO::d2),
    col("CD_type_2", &Csr_Tools_PsmGeneralBcDAO::d_type),
    col("CK_2", &Csr_Tools_PsmGeneralBcDAO::k),
    col("CL_2", &Csr_Tools_PsmGeneralBcDAO::l),
    col("CLastResult_2", &Csr_Tools_PsmGeneralBcDAO::lastResult),
    col("CLdb_lds_2", &Csr_Tools_PsmGeneralBcDAO::ldb_lds),
    col("CMaterialID_27", &Csr_Tools_PsmGeneralBcDAO::materialID),
    col("CPhai_2", &Csr_Tools_PsmGeneralBcDAO::phai),
    col("CRef_2", &Csr_Tools_PsmGeneralBcDAO::ref),
    col("CRefslot_2", &Csr_Tools_PsmGeneralBcDAO::refslot),
    col("CS_2", &Csr_Tools_PsmGeneralBcDAO::s),
    col("CS1_2", &Csr_Tools_PsmGeneralBcDAO::s1),
    col("CSectionID_2", &Csr_Tools_PsmGeneralBcDAO::sectionID).index(),
    col("CT_build_5", &Csr_Tools_PsmGeneralBcDAO::t_build),
    col("CTca1_2", &Csr_Tools_PsmGeneralBcDAO::tca1),
    col("CTca2_2", &Csr_Tools_PsmGeneralBcDAO::tca2),
    col("CTr_2", &Csr_Tools_PsmGeneralBcDAO::tr),
    col("CVol_5", &Csr_Tools_PsmGeneralBcDAO::vol),
    col("CXc_2", &Csr_Tools_PsmGeneralBcDAO::xc),
    col("CY_z_5", &Csr_Tools_PsmGeneralBcDAO::y_z),
    col("CYield_2", &Csr_Tools_PsmGeneralBcDAO::yield))

ResultMsg Csr_Tools_PsmGeneralBcDAO::FindBySectionID(int sectionID,
                                                     std::list<Csr_Tools_PsmGeneralBcDAO*>& out) {
    // An owner id from another kind of record must not be passed here, since nothing but the
    // number is compared.
    return findRecordsByInt<Csr_Tools_PsmGeneralBcDAO>("_sectionID", sectionID, out);
}

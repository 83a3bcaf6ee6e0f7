/*
 * Maps the stringer record to its table, and finds or deletes stringers by the id in
 * CTransBulkheadID_2. Both operations filter on that one column and on no owner kind.
 */
#include "Csr_Tools_HoriStringerDAO.h"

#include "RecordDeletes.h"

Csr_Tools_HoriStringerDAO::Csr_Tools_HoriStringerDAO() { name = ""; }

// CTransBulkheadID_2 is indexed because the find and the delete below both select by it.
QEM_COLUMNS(Csr_Tools_HoriStringerDAO, Csr_Tools_HoriStringerMapper, "T_Csr_Tools_HoriStringer_2",
    col("CBf_2", &Csr_Tools_HoriStringerDAO::bf),
    col("CFr_mid_2", &Csr_Tools_HoriStringerDAO::fr_mid),
    col("CHw_2", &Csr_Tools_HoriStringerDAO::hw),
    col("CHw_effective_2", &Csr_Tools_HoriStringerDAO::hw_effective),
    col("CK_2", &Csr_Tools_HoriStringerDAO::k),
    col("CL_bdg_hs_2", &Csr_Tools_HoriStringerDAO::l_bdg_hs),
    col("CL_shr_2", &Csr_Tools_HoriStringerDAO::l_shr),
    col("CMaterialID_27", &Csr_Tools_HoriStringerDAO::materialID),
    col("CName_2", &DAO::name),
    col("CReh_2", &Csr_Tools_HoriStringerDAO::reh),
    col("CS_2", &Csr_Tools_HoriStringerDAO::s),
    col("CT_attach_2", &Csr_Tools_HoriStringerDAO::t_attach),
    col("CT_ca_attach_2", &Csr_Tools_HoriStringerDAO::t_ca_attach),
    col("CT_ca_flg_2", &Csr_Tools_HoriStringerDAO::t_ca_flg),
    col("CT_ca_web_2", &Csr_Tools_HoriStringerDAO::t_ca_web),
    col("CTankpos_2", &Csr_Tools_HoriStringerDAO::tankpos),
    col("CTf_2", &Csr_Tools_HoriStringerDAO::tf),
    col("CTransBulkheadID_2", &Csr_Tools_HoriStringerDAO::transBulkheadID).index(),
    col("CTw_2", &Csr_Tools_HoriStringerDAO::tw),
    col("CX_mid_2", &Csr_Tools_HoriStringerDAO::x_mid),
    col("CYi_2", &Csr_Tools_HoriStringerDAO::yi),
    col("CZi_2", &Csr_Tools_HoriStringerDAO::zi))

ResultMsg Csr_Tools_HoriStringerDAO::FindByTransBulkheadID(int transBulkheadID,
                                                  std::list<Csr_Tools_HoriStringerDAO*>& out) {
    // For id 42 this yields the stringers of bulkhead 42 and also those of a section whose record
    // id is 42.
    return findRecordsByInt<Csr_Tools_HoriStringerDAO>("_transBulkheadID", transBulkheadID, out);
}

// The rows are chosen by the argument, not by this object's own transBulkheadID, which the
// different parameter name keeps visible.
ResultMsg Csr_Tools_HoriStringerDAO::delAllByTransBulkheadID(int transBulkhead, int noCommit) {
    // Conditions take the real column name, while the finder above takes the key
    // "_transBulkheadID".
    const IQueryCondition byBulkhead = intCondition("CTransBulkheadID_2", " = ", transBulkhead, "");
    // The object passed as *this supplies the table. The final false goes with the header's rule
    // that a failed delete is not logged; deleteByPsmOwner leaves that argument out, and its
    // failures are logged.
    return deleteRowsMatching(*this, {byBulkhead}, noCommit,
                              "Csr_Tools_HoriStringerDAO::delAllByTransBulkheadID()", false);
}

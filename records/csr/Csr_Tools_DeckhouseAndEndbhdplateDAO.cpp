/*
 * Binds the members of the plate record to the columns of its table, which is how the record
 * framework knows what to load and store.
 */
#include "Csr_Tools_DeckhouseAndEndbhdplateDAO.h"

// The strings are the stored column names, suffix included: CMaterialID_27 and CReh_27 end in _27,
// the others in _3. The name member is inherited, so it is bound through DAO and not through this
// class.
QEM_COLUMNS(Csr_Tools_DeckhouseAndEndbhdplateDAO, Csr_Tools_DeckhouseAndEndbhdplateMapper, "T_Csr_Tools_DeckhouseAndEndbhdplate_3",
    col("CB1_3", &Csr_Tools_DeckhouseAndEndbhdplateDAO::b1),
    col("CB1ship_3", &Csr_Tools_DeckhouseAndEndbhdplateDAO::b1ship),
    col("CBhdloca_3", &Csr_Tools_DeckhouseAndEndbhdplateDAO::bhdloca),
    col("CBhdtype_3", &Csr_Tools_DeckhouseAndEndbhdplateDAO::bhdtype),
    col("CExposedcasing_3", &Csr_Tools_DeckhouseAndEndbhdplateDAO::exposedcasing),
    col("CIspassed_3", &Csr_Tools_DeckhouseAndEndbhdplateDAO::ispassed),
    col("CK_3", &Csr_Tools_DeckhouseAndEndbhdplateDAO::k),
    col("CMaterialID_27", &Csr_Tools_DeckhouseAndEndbhdplateDAO::materialID),
    col("CName_3", &DAO::name),
    col("CPa_3", &Csr_Tools_DeckhouseAndEndbhdplateDAO::pa),
    col("CReh_27", &Csr_Tools_DeckhouseAndEndbhdplateDAO::reh),
    col("CS_3", &Csr_Tools_DeckhouseAndEndbhdplateDAO::s),
    col("CT_3", &Csr_Tools_DeckhouseAndEndbhdplateDAO::t),
    col("CT_req_3", &Csr_Tools_DeckhouseAndEndbhdplateDAO::t_req),
    col("CX_3", &Csr_Tools_DeckhouseAndEndbhdplateDAO::x),
    col("CZ_3", &Csr_Tools_DeckhouseAndEndbhdplateDAO::z))

/*
 * Binds the bulwark plate check to its table, including the name inherited from DAO.
 */
#include "Csr_Tools_BulwarkplateDAO.h"

// materialID and reh use columns ending in _27, the rest end in _3 like the table. Keep the
// literals as they are instead of making the suffixes uniform.
QEM_COLUMNS(Csr_Tools_BulwarkplateDAO, Csr_Tools_BulwarkplateMapper, "T_Csr_Tools_Bulwarkplate_3",
    col("CH_blwk_3", &Csr_Tools_BulwarkplateDAO::h_blwk),
    col("CIspassed_3", &Csr_Tools_BulwarkplateDAO::ispassed),
    col("CK_3", &Csr_Tools_BulwarkplateDAO::k),
    col("CMaterialID_27", &Csr_Tools_BulwarkplateDAO::materialID),
    col("CName_3", &DAO::name),
    col("CReh_27", &Csr_Tools_BulwarkplateDAO::reh),
    col("CS_3", &Csr_Tools_BulwarkplateDAO::s),
    col("CT_3", &Csr_Tools_BulwarkplateDAO::t),
    col("CT_req_3", &Csr_Tools_BulwarkplateDAO::t_req),
    col("CTier_3", &Csr_Tools_BulwarkplateDAO::tier))

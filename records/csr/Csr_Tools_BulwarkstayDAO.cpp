/*
 * Binds the bulwark stay check to its table, with profile id, dimension and parameter text in
 * separate columns.
 */
#include "Csr_Tools_BulwarkstayDAO.h"

// profileID is the one column ending in _27. The name entry points to DAO::name because the field
// is inherited, while the other entries point to fields of this class.
QEM_COLUMNS(Csr_Tools_BulwarkstayDAO, Csr_Tools_BulwarkstayMapper, "T_Csr_Tools_Bulwarkstay_3",
    col("CBp_3", &Csr_Tools_BulwarkstayDAO::bp),
    col("CBulwarkplate2sheerstrake_3", &Csr_Tools_BulwarkstayDAO::bulwarkplate2sheerstrake),
    col("CDimension_3", &Csr_Tools_BulwarkstayDAO::dimension),
    col("CFlangeconnectDeck_3", &Csr_Tools_BulwarkstayDAO::flangeconnectDeck),
    col("CH_blwk_3", &Csr_Tools_BulwarkstayDAO::h_blwk),
    col("CIspassed_3", &Csr_Tools_BulwarkstayDAO::ispassed),
    col("CName_3", &DAO::name),
    col("CParavalue_3", &Csr_Tools_BulwarkstayDAO::paravalue),
    col("CProfileID_27", &Csr_Tools_BulwarkstayDAO::profileID),
    col("CS_stay_3", &Csr_Tools_BulwarkstayDAO::s_stay),
    col("CTp_3", &Csr_Tools_BulwarkstayDAO::tp),
    col("CZgr_3", &Csr_Tools_BulwarkstayDAO::zgr),
    col("CZgr_req_3", &Csr_Tools_BulwarkstayDAO::zgr_req))

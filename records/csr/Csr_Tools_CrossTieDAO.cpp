/*
 * Maps the cross tie record to its table and finds the cross ties of a section. The mapping marks
 * sectionID as indexed, and the finder searches on that same field.
 */
#include "Csr_Tools_CrossTieDAO.h"

// Three column suffixes occur: _5 for cross_type, fr_mid_tk, l_pill, x_mid, y_ex_point and
// z_mid_ct, _27 for materialID, and _2 for the rest. Entries are sorted by field name in character
// order, which puts t_f2_net50 before t_f_net50 because the digit 2 sorts before the underscore.
QEM_COLUMNS(Csr_Tools_CrossTieDAO, Csr_Tools_CrossTieMapper, "T_Csr_Tools_CrossTie_2",
    col("CB_f_2", &Csr_Tools_CrossTieDAO::b_f),
    col("CB_f2_2", &Csr_Tools_CrossTieDAO::b_f2),
    col("CB_f3_2", &Csr_Tools_CrossTieDAO::b_f3),
    col("CCross_type_5", &Csr_Tools_CrossTieDAO::cross_type),
    col("CD_wt_2", &Csr_Tools_CrossTieDAO::d_wt),
    col("CFr_mid_tk_5", &Csr_Tools_CrossTieDAO::fr_mid_tk),
    col("CK_2", &Csr_Tools_CrossTieDAO::k),
    col("CL_pill_5", &Csr_Tools_CrossTieDAO::l_pill),
    col("CMaterialID_27", &Csr_Tools_CrossTieDAO::materialID),
    col("CS_2", &Csr_Tools_CrossTieDAO::s),
    col("CSectionID_2", &Csr_Tools_CrossTieDAO::sectionID).index(),
    col("CT_f2_net50_2", &Csr_Tools_CrossTieDAO::t_f2_net50),
    col("CT_f3_net50_2", &Csr_Tools_CrossTieDAO::t_f3_net50),
    col("CT_f_net50_2", &Csr_Tools_CrossTieDAO::t_f_net50),
    col("CT_w_net50_2", &Csr_Tools_CrossTieDAO::t_w_net50),
    col("CTankpos_2", &Csr_Tools_CrossTieDAO::tankpos),
    col("CTca_flg_2", &Csr_Tools_CrossTieDAO::tca_flg),
    col("CTca_web_2", &Csr_Tools_CrossTieDAO::tca_web),
    col("CX_mid_5", &Csr_Tools_CrossTieDAO::x_mid),
    col("CY_ex_point_5", &Csr_Tools_CrossTieDAO::y_ex_point),
    col("CYield_2", &Csr_Tools_CrossTieDAO::yield),
    col("CZ_mid_ct_5", &Csr_Tools_CrossTieDAO::z_mid_ct))

ResultMsg Csr_Tools_CrossTieDAO::FindBySectionID(int sectionID,
                                                 std::list<Csr_Tools_CrossTieDAO*>& out) {
    // Takes the underscore-prefixed field name as key and passes the lookup's code and message
    // straight back.
    return findRecordsByInt<Csr_Tools_CrossTieDAO>("_sectionID", sectionID, out);
}

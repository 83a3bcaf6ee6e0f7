/*
 * Links the pillar record to its table and finds the pillars of a section. The column list covers
 * all the members that the class declares, and the lookup depends on the sectionID entry in it.
 */
#include "Csr_Tools_PillarDAO.h"

// Suffixes are part of the column names and are not uniform: CCross_type_5 and CS_fixedtype_5 end
// in _5, CIFix_6 in _6 and CMaterialID_27 in _27. Unlike the floor and girder lists, this one
// binds no name column, so a value put in the inherited name is not stored through it.
QEM_COLUMNS(Csr_Tools_PillarDAO, Csr_Tools_PillarMapper, "T_Csr_Tools_Pillar_2",
    col("CB_a_sup_2", &Csr_Tools_PillarDAO::b_a_sup),
    col("CB_f_2", &Csr_Tools_PillarDAO::b_f),
    col("CB_f2_2", &Csr_Tools_PillarDAO::b_f2),
    col("CB_f3_2", &Csr_Tools_PillarDAO::b_f3),
    col("CBk_2", &Csr_Tools_PillarDAO::bk),
    col("CBlowstool_structure_2", &Csr_Tools_PillarDAO::blowstool_structure),
    col("CBy_2", &Csr_Tools_PillarDAO::by),
    col("CBz_2", &Csr_Tools_PillarDAO::bz),
    col("CCross_type_5", &Csr_Tools_PillarDAO::cross_type),
    col("CD_wt_2", &Csr_Tools_PillarDAO::d_wt),
    col("CIFix_6", &Csr_Tools_PillarDAO::iFix),
    col("CL_a_sup_2", &Csr_Tools_PillarDAO::l_a_sup),
    col("CL_pill_2", &Csr_Tools_PillarDAO::l_pill),
    col("CMaterialID_27", &Csr_Tools_PillarDAO::materialID),
    col("CRuletype_2", &Csr_Tools_PillarDAO::ruletype),
    col("CS_fixedtype_5", &Csr_Tools_PillarDAO::s_fixedtype),
    col("CSectionID_2", &Csr_Tools_PillarDAO::sectionID).index(),
    col("CT_f2_net50_2", &Csr_Tools_PillarDAO::t_f2_net50),
    col("CT_f3_net50_2", &Csr_Tools_PillarDAO::t_f3_net50),
    col("CT_f_net50_2", &Csr_Tools_PillarDAO::t_f_net50),
    col("CT_w_net50_2", &Csr_Tools_PillarDAO::t_w_net50),
    col("CTank1_2", &Csr_Tools_PillarDAO::tank1),
    col("CTank1ID_2", &Csr_Tools_PillarDAO::tank1ID),
    col("CTank2_2", &Csr_Tools_PillarDAO::tank2),
    col("CTank2ID_2", &Csr_Tools_PillarDAO::tank2ID),
    col("CTca_flg_2", &Csr_Tools_PillarDAO::tca_flg),
    col("CTca_web_2", &Csr_Tools_PillarDAO::tca_web),
    col("CW_pill_upr_2", &Csr_Tools_PillarDAO::w_pill_upr),
    col("CX_offet_2", &Csr_Tools_PillarDAO::x_offet),
    col("CYield_2", &Csr_Tools_PillarDAO::yield))

ResultMsg Csr_Tools_PillarDAO::FindBySectionID(int sectionID,
                                               std::list<Csr_Tools_PillarDAO*>& out) {
    // "_sectionID" is the key form that the finder takes; the column itself is CSectionID_2.
    return findRecordsByInt<Csr_Tools_PillarDAO>("_sectionID", sectionID, out);
}

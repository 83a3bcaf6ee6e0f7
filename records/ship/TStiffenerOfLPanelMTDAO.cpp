/*
 * Maps a stiffener to eight columns of T_TStiffenerOfLPanelMT_103: seven members of the class and
 * the inherited DAO::name. References to longitudinal stiffeners and to panels are each kept as
 * one list text.
 */
#include "TStiffenerOfLPanelMTDAO.h"

QEM_COLUMNS(TStiffenerOfLPanelMTDAO, TStiffenerOfLPanelMTMapper, "T_TStiffenerOfLPanelMT_103",
    col("CGuid_103", &TStiffenerOfLPanelMTDAO::guid),
    col("CName_103", &DAO::name),
    col("CDirection_103", &TStiffenerOfLPanelMTDAO::direction),
    col("CDescription_103", &TStiffenerOfLPanelMTDAO::description),
    col("CMaterialRef_103", &TStiffenerOfLPanelMTDAO::materialRef),
    col("CSectionRef_103", &TStiffenerOfLPanelMTDAO::sectionRef),
    col("CLStiffenerRefIDList_103", &TStiffenerOfLPanelMTDAO::lStiffenerRefIDList),
    col("CLPanelRefIDList_103", &TStiffenerOfLPanelMTDAO::lPanelRefIDList))

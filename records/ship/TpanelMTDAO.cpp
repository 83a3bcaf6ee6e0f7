/*
 * Maps a panel to T_TpanelMT_103, with each of its four child lists in one text column and the
 * name in the inherited DAO::name.
 */
#include "TpanelMTDAO.h"

QEM_COLUMNS(TpanelMTDAO, TpanelMTMapper, "T_TpanelMT_103",
    col("CGuid_103", &TpanelMTDAO::guid),
    col("CName_103", &DAO::name),
    col("CType_103", &TpanelMTDAO::type),
    col("COuterContourIDList_103", &TpanelMTDAO::outerContourIDList),
    col("CSeamIDList_103", &TpanelMTDAO::seamIDList),
    col("CPlateIDList_103", &TpanelMTDAO::plateIDList),
    col("CStiffenerIDList_103", &TpanelMTDAO::stiffenerIDList))

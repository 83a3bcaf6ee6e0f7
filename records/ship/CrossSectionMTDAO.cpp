/*
 * Maps a cross section, with its position and its node and panel lists, to table columns.
 */
#include "CrossSectionMTDAO.h"

// BarMTDAO binds a column of the same name, CType_103, to a text, so the two bindings are not
// interchangeable.
QEM_COLUMNS(CrossSectionMTDAO, CrossSectionMTMapper, "T_CrossSectionMT_103",
    col("CGuid_103", &CrossSectionMTDAO::guid),
    col("CName_103", &DAO::name),
    col("CFrame_103", &CrossSectionMTDAO::frame),
    col("COffset_103", &CrossSectionMTDAO::offset),
    col("CType_103", &CrossSectionMTDAO::type),
    col("CYZNodeIDList_103", &CrossSectionMTDAO::yZNodeIDList),
    col("CLPanelIDList_103", &CrossSectionMTDAO::lPanelIDList),
    col("CTPanelIDList_103", &CrossSectionMTDAO::tPanelIDList))

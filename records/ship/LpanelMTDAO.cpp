/*
 * Maps a panel to T_LpanelMT_103. The four child lists are each stored as one text column, and the
 * name is the inherited DAO::name.
 */
#include "LpanelMTDAO.h"

QEM_COLUMNS(LpanelMTDAO, LpanelMTMapper, "T_LpanelMT_103",
    col("CGuid_103", &LpanelMTDAO::guid),
    col("CName_103", &DAO::name),
    col("CType_103", &LpanelMTDAO::type),
    col("CBelongsToPSMOrPMA_103", &LpanelMTDAO::belongsToPSMOrPMA),
    col("CGeomIDList_103", &LpanelMTDAO::geomIDList),
    col("CPlateIDList_103", &LpanelMTDAO::plateIDList),
    col("CLstiffenerIDList_103", &LpanelMTDAO::lstiffenerIDList),
    col("CTstiffenerIDList_103", &LpanelMTDAO::tstiffenerIDList))

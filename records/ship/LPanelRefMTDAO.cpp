/*
 * Maps a reference text and its real start and end to T_LPanelRefMT_103.
 */
#include "LPanelRefMTDAO.h"

QEM_COLUMNS(LPanelRefMTDAO, LPanelRefMTMapper, "T_LPanelRefMT_103",
    col("CIDRef_103", &LPanelRefMTDAO::iDRef),
    col("CStart_103", &LPanelRefMTDAO::start),
    col("CEnd_103", &LPanelRefMTDAO::end))

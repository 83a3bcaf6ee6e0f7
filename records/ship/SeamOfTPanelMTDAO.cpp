/*
 * Maps a seam's guid and its two node references, all texts, to T_SeamOfTPanelMT_103.
 */
#include "SeamOfTPanelMTDAO.h"

QEM_COLUMNS(SeamOfTPanelMTDAO, SeamOfTPanelMTMapper, "T_SeamOfTPanelMT_103",
    col("CGuid_103", &SeamOfTPanelMTDAO::guid),
    col("CStartNodeRef_103", &SeamOfTPanelMTDAO::startNodeRef),
    col("CEndNodeRef_103", &SeamOfTPanelMTDAO::endNodeRef))

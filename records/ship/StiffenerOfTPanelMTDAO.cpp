/*
 * Maps six text members to T_StiffenerOfTPanelMT_103. Unlike the stiffeners of longitudinal
 * panels, these have no column bound to the inherited DAO::name.
 */
#include "StiffenerOfTPanelMTDAO.h"

QEM_COLUMNS(StiffenerOfTPanelMTDAO, StiffenerOfTPanelMTMapper, "T_StiffenerOfTPanelMT_103",
    col("CGuid_103", &StiffenerOfTPanelMTDAO::guid),
    col("CDescription_103", &StiffenerOfTPanelMTDAO::description),
    col("CMaterialRef_103", &StiffenerOfTPanelMTDAO::materialRef),
    col("CSectionRef_103", &StiffenerOfTPanelMTDAO::sectionRef),
    col("CStartNodeRef_103", &StiffenerOfTPanelMTDAO::startNodeRef),
    col("CEndNodeRef_103", &StiffenerOfTPanelMTDAO::endNodeRef))

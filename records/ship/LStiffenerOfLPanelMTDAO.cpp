/*
 * Maps a stiffener to nine columns of T_LStiffenerOfLPanelMT_103. The name is bound through
 * &DAO::name because that member is inherited; the other eight are declared in the class itself.
 */
#include "LStiffenerOfLPanelMTDAO.h"

QEM_COLUMNS(LStiffenerOfLPanelMTDAO, LStiffenerOfLPanelMTMapper, "T_LStiffenerOfLPanelMT_103",
    col("CGuid_103", &LStiffenerOfLPanelMTDAO::guid),
    col("CName_103", &DAO::name),
    col("CDescription_103", &LStiffenerOfLPanelMTDAO::description),
    col("CMaterialRef_103", &LStiffenerOfLPanelMTDAO::materialRef),
    col("CSectionRef_103", &LStiffenerOfLPanelMTDAO::sectionRef),
    col("CDistanceFromStart_103", &LStiffenerOfLPanelMTDAO::distanceFromStart),
    col("CMeasuringMode_103", &LStiffenerOfLPanelMTDAO::measuringMode),
    col("CWebAngle_103", &LStiffenerOfLPanelMTDAO::webAngle),
    col("CFlangeAngle_103", &LStiffenerOfLPanelMTDAO::flangeAngle))

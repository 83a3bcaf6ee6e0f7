/*
 * Maps a design wave's moment, torque and position x to table columns.
 */
#include "BendTorsionDAO.h"

QEM_COLUMNS(BendTorsionDAO, BendTorsionMapper, "T_BendTorsion_49",
    col("CDesignWave_49", &BendTorsionDAO::designWave),
    col("CDoubleMoment_49", &BendTorsionDAO::doubleMoment),
    col("CRestraintTorque_49", &BendTorsionDAO::restraintTorque),
    col("CX_49", &BendTorsionDAO::x))

/*
 * Maps the standard and sub-standard of a pair, both text, to T_S_ProfileStandardSubStandard_7.
 */
#include "S_ProfileStandardSubStandardDAO.h"

QEM_COLUMNS(S_ProfileStandardSubStandardDAO, S_ProfileStandardSubStandardMapper, "T_S_ProfileStandardSubStandard_7",
    col("CProfileStandard_7", &S_ProfileStandardSubStandardDAO::profileStandard),
    col("CSubStandard_7", &S_ProfileStandardSubStandardDAO::subStandard))

/*
 * Maps the profile type and sub-standard of a pair to T_S_ProfileTypeSubStandard_7.
 */
#include "S_ProfileTypeSubStandardDAO.h"

QEM_COLUMNS(S_ProfileTypeSubStandardDAO, S_ProfileTypeSubStandardMapper, "T_S_ProfileTypeSubStandard_7",
    col("CProfileType_7", &S_ProfileTypeSubStandardDAO::profileType),
    col("CSubStandard_7", &S_ProfileTypeSubStandardDAO::subStandard))

/*
 * Maps a profile type and its two picture strings to T_S_ProfileTypePic_7.
 */
#include "S_ProfileTypePicDAO.h"

QEM_COLUMNS(S_ProfileTypePicDAO, S_ProfileTypePicMapper, "T_S_ProfileTypePic_7",
    col("CProfileType_7", &S_ProfileTypePicDAO::profileType),
    col("CStandardPic_7", &S_ProfileTypePicDAO::standardPic),
    col("CUserPic_7", &S_ProfileTypePicDAO::userPic))

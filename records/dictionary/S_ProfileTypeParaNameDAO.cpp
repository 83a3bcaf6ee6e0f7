/*
 * Maps a profile type and its two parameter names, standard and user, to
 * T_S_ProfileTypeParaName_8.
 */
#include "S_ProfileTypeParaNameDAO.h"

QEM_COLUMNS(S_ProfileTypeParaNameDAO, S_ProfileTypeParaNameMapper, "T_S_ProfileTypeParaName_8",
    col("CProfileType_8", &S_ProfileTypeParaNameDAO::profileType),
    col("CStandardParaName_8", &S_ProfileTypeParaNameDAO::standardParaName),
    col("CUserParaName_8", &S_ProfileTypeParaNameDAO::userParaName))

/*
 * Maps a tank test type to T_T_Tyk_Tank_TestType_2, with CName_2 bound to the inherited DAO::name
 * and CNameEn_2 to nameEn.
 */
#include "T_Tyk_Tank_TestTypeDAO.h"

QEM_COLUMNS(T_Tyk_Tank_TestTypeDAO, T_Tyk_Tank_TestTypeMapper, "T_T_Tyk_Tank_TestType_2",
    col("CCodeType_9", &T_Tyk_Tank_TestTypeDAO::codeType),
    col("CMemo_2", &T_Tyk_Tank_TestTypeDAO::memo),
    col("CName_2", &DAO::name),
    col("CNameEn_2", &T_Tyk_Tank_TestTypeDAO::nameEn),
    col("CShipType_2", &T_Tyk_Tank_TestTypeDAO::shipType))

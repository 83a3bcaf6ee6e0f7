/*
 * Maps a tank corrosion type to T_T_Tyk_Tank_CorrosionType_2; the name goes to the inherited
 * DAO::name, the English one to the record's own nameEn.
 */
#include "T_Tyk_Tank_CorrosionTypeDAO.h"

QEM_COLUMNS(T_Tyk_Tank_CorrosionTypeDAO, T_Tyk_Tank_CorrosionTypeMapper, "T_T_Tyk_Tank_CorrosionType_2",
    col("CCodeType_9", &T_Tyk_Tank_CorrosionTypeDAO::codeType),
    col("CMemo_2", &T_Tyk_Tank_CorrosionTypeDAO::memo),
    col("CName_2", &DAO::name),
    col("CNameEn_2", &T_Tyk_Tank_CorrosionTypeDAO::nameEn),
    col("CShipType_2", &T_Tyk_Tank_CorrosionTypeDAO::shipType))

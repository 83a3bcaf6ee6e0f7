/*
 * Maps the tank record to its table.
 */
#include "Tyk_TankInfoDAO.h"

// The suffix differs by column: _13 for frames and offsets, _22 for create_type, and _12 for name,
// corrosion_type and test_type.
QEM_COLUMNS(Tyk_TankInfoDAO, Tyk_TankInfoMapper, "T_Tyk_TankInfo_12",
    col("CAft_frame_13", &Tyk_TankInfoDAO::aft_frame),
    col("CAft_offsetx_13", &Tyk_TankInfoDAO::aft_offsetx),
    col("CCorrosion_type_12", &Tyk_TankInfoDAO::corrosion_type),
    col("CCreate_type_22", &Tyk_TankInfoDAO::create_type),
    col("CFore_frame_13", &Tyk_TankInfoDAO::fore_frame),
    col("CFore_offsetx_13", &Tyk_TankInfoDAO::fore_offsetx),
    col("CName_12", &DAO::name),
    col("CTest_type_12", &Tyk_TankInfoDAO::test_type))

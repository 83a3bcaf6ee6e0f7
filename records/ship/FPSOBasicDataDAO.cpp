/*
 * Maps the FPSO settings, a mix of integers and reals, to table columns.
 */
#include "FPSOBasicDataDAO.h"

// n and nt_Interval are reals and nT is an integer, so binding the wrong one of them could lose a
// fraction.
QEM_SINGLE_ROW_COLUMNS(FPSOBasicDataDAO, FPSOBasicDataMapper, "T_FPSOBasicData_61",
    col("CBottomType_61", &FPSOBasicDataDAO::bottomType),
    col("CChangeStrategy_61", &FPSOBasicDataDAO::changeStrategy),
    col("CN_61", &FPSOBasicDataDAO::n),
    col("CNT_61", &FPSOBasicDataDAO::nT),
    col("CNfd_61", &FPSOBasicDataDAO::nfd),
    col("CNr_61", &FPSOBasicDataDAO::nr),
    col("CNt_Interval_61", &FPSOBasicDataDAO::nt_Interval),
    col("CRefitFlag_61", &FPSOBasicDataDAO::refitFlag),
    col("CTbal_61", &FPSOBasicDataDAO::tbal),
    col("CTmax_61", &FPSOBasicDataDAO::tmax),
    col("CTz_61", &FPSOBasicDataDAO::tz),
    col("CV_61", &FPSOBasicDataDAO::v))

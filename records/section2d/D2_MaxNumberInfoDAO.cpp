/*
 * Binds the counters to the columns of a single-row table.
 */
#include "D2_MaxNumberInfoDAO.h"

// The single-row form of the column macro goes with QEM_SINGLE_ROW_RECORD in the class; the two
// have to be changed together.
QEM_SINGLE_ROW_COLUMNS(D2_MaxNumberInfoDAO, D2_MaxNumberInfoMapper, "T_D2_MaxNumberInfo_14",
    col("CGeometryMaxNumber_14", &D2_MaxNumberInfoDAO::geometryMaxNumber),
    col("CHoleMaxNumber_65", &D2_MaxNumberInfoDAO::holeMaxNumber),
    col("CPanelMaxNumber_14", &D2_MaxNumberInfoDAO::panelMaxNumber),
    col("CParaMaxNumber_18", &D2_MaxNumberInfoDAO::paraMaxNumber),
    col("CPlateMaxNumber_27", &D2_MaxNumberInfoDAO::plateMaxNumber),
    col("CSectionMaxNumber_21", &D2_MaxNumberInfoDAO::sectionMaxNumber),
    col("CStiffnerMaxNumber_27", &D2_MaxNumberInfoDAO::stiffnerMaxNumber))

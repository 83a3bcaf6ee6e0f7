/*
 * Maps a draught's own name, its value and its stability figures to table columns.
 */
#include "DraughtTableListDAO.h"

// Setting the inherited name instead of draughtName leaves the name column unchanged.
QEM_COLUMNS(DraughtTableListDAO, DraughtTableListMapper, "T_DraughtTableList_61",
    col("CDraughtName_61", &DraughtTableListDAO::draughtName),
    col("CDraughtValue_61", &DraughtTableListDAO::draughtValue),
    col("CGM_61", &DraughtTableListDAO::gM),
    col("CGx_61", &DraughtTableListDAO::gx),
    col("CGy_61", &DraughtTableListDAO::gy),
    col("CGz_61", &DraughtTableListDAO::gz),
    col("CKr_61", &DraughtTableListDAO::kr),
    col("CLwl_61", &DraughtTableListDAO::lwl))

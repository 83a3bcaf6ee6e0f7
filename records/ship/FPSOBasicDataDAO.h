// FPSO basic data. One row per work database. "CN_61", "CNT_61" and
// "CNt_Interval_61" are three distinct columns.
#pragma once

#include "Export.h"
#include "Record.h"

class QEM_API FPSOBasicDataDAO : public subDBDAO {
public:
    int bottomType = 0;
    int changeStrategy = 0;
    double n = 0.0;
    int nT = 0;
    double nfd = 0.0;
    double nr = 0.0;
    double nt_Interval = 0.0;
    int refitFlag = 0;
    double tbal = 0.0;
    double tmax = 0.0;
    double tz = 0.0;
    double v = 0.0;

    QEM_SINGLE_ROW_RECORD(FPSOBasicDataDAO)
};

QEM_MAPPER(FPSOBasicDataMapper, FPSOBasicDataDAO, subDBMapper)

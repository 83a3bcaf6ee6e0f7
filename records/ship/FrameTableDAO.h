// Frame-table settings. One row per work database.
#pragma once

#include "Export.h"
#include "Record.h"

class QEM_API FrameTableDAO : public subDBDAO {
public:
    int decimalFlag = 0;
    // BasicDataDAO declares the same member; neither record updates the other.
    double fPLLtoFPDistance = 0.0;
    // Distances are reals, the direction and station settings integers; all start at 0.
    double fR0toAPdistance = 0.0;
    int frameDefDir = 0;
    int stationNum = 0;
    int stationPos = 0;
    double transomtoAPdistance = 0.0;

    QEM_SINGLE_ROW_RECORD(FrameTableDAO)
};

QEM_MAPPER(FrameTableMapper, FrameTableDAO, subDBMapper)

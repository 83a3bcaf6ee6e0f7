// One row per hull offset point.
#pragma once

#include "Export.h"
#include "Record.h"

// Plain value record for a point. frame is an int while station is real, and no name is set
// because the table binds none.
class QEM_API Tyk_Offset_DataDAO : public subDBDAO {
public:
    int frame = 0;
    double offset = 0.0;
    double station = 0.0;
    int type = 0;
    double water_line = 0.0;
    double x_ap = 0.0;
    double y = 0.0;

    QEM_RECORD(Tyk_Offset_DataDAO)
};

QEM_MAPPER(Tyk_Offset_DataMapper, Tyk_Offset_DataDAO, subDBMapper)

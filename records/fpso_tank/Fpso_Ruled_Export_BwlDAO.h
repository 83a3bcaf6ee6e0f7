// One rule-export row: the value Bwl at a frame (text) for a draught (id).
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API Fpso_Ruled_Export_BwlDAO : public subDBDAO {
public:
    double bwl = 0.0;
    int draughtCid = 0;
    std::string frame;

    QEM_RECORD(Fpso_Ruled_Export_BwlDAO)
};

QEM_MAPPER(Fpso_Ruled_Export_BwlMapper, Fpso_Ruled_Export_BwlDAO, subDBMapper)

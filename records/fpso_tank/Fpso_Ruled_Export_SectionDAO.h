// One rule-export row: four section values at a frame (text).
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API Fpso_Ruled_Export_SectionDAO : public subDBDAO {
public:
    double centerCz = 0.0;
    double cy = 0.0;
    double cz = 0.0;
    double flatCb = 0.0;
    std::string frame;

    QEM_RECORD(Fpso_Ruled_Export_SectionDAO)
};

QEM_MAPPER(Fpso_Ruled_Export_SectionMapper, Fpso_Ruled_Export_SectionDAO, subDBMapper)

// Still-water shear force (hogging, sagging) of a hull model for one
// condition at one position.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API StillWaterShearForceMTDAO : public subDBDAO {
public:
    std::string condition;
    double frame = 0.0;
    double offset = 0.0;
    double hogging = 0.0;
    double sagging = 0.0;

    QEM_RECORD(StillWaterShearForceMTDAO)
};

QEM_MAPPER(StillWaterShearForceMTMapper, StillWaterShearForceMTDAO, subDBMapper)

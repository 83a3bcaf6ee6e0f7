// One compartment of a hull model.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API CompartmentMTDAO : public subDBDAO {
public:
    std::string guid;
    // A real number here, while BulkHeadAreaTableDAO keeps its frame numbers as integers.
    double aftFrame = 0.0;
    double aftOffset = 0.0;
    double foreFrame = 0.0;
    double foreOffset = 0.0;
    double xG = 0.0;
    double yG = 0.0;
    double zG = 0.0;
    double volume = 0.0;

    // The assignment comes after the base constructors and so overrides any name they set.
    CompartmentMTDAO() { name = ""; }
    QEM_RECORD(CompartmentMTDAO)
};

QEM_MAPPER(CompartmentMTMapper, CompartmentMTDAO, subDBMapper)

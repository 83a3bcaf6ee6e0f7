// One reference to a longitudinal panel with a start and an end value.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API LPanelRefMTDAO : public subDBDAO {
public:
    std::string iDRef;
    double start = 0.0;
    double end = 0.0;

    QEM_RECORD(LPanelRefMTDAO)
};

QEM_MAPPER(LPanelRefMTMapper, LPanelRefMTDAO, subDBMapper)

// One outer contour of a transverse panel: its longitudinal-panel references.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API OuterContourMTDAO : public subDBDAO {
public:
    std::string lPanelRefIDList;

    QEM_RECORD(OuterContourMTDAO)
};

QEM_MAPPER(OuterContourMTMapper, OuterContourMTDAO, subDBMapper)

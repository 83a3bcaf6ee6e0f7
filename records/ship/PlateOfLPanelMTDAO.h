// One plate of a longitudinal panel: width and thickness.
#pragma once

#include "Export.h"
#include "Record.h"

class QEM_API PlateOfLPanelMTDAO : public subDBDAO {
public:
    double width = 0.0;
    double thickness = 0.0;

    QEM_RECORD(PlateOfLPanelMTDAO)
};

QEM_MAPPER(PlateOfLPanelMTMapper, PlateOfLPanelMTDAO, subDBMapper)

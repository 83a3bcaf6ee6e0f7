// One plate of a longitudinal panel: width and thickness.
#pragma once

#include "Record.h"

class PlateOfLPanelMTDAO : public subDBDAO {
public:
    double width = 0.0;
    double thickness = 0.0;

    QEM_RECORD(PlateOfLPanelMTDAO)
};

QEM_MAPPER(PlateOfLPanelMTMapper, PlateOfLPanelMTDAO, subDBMapper)

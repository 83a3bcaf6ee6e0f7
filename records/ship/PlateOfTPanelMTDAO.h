// One plate of a transverse panel. Its thickness is a text.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API PlateOfTPanelMTDAO : public subDBDAO {
public:
    std::string guid;
    std::string materialRef;
    std::string thickness;
    double y = 0.0;
    double z = 0.0;

    QEM_RECORD(PlateOfTPanelMTDAO)
};

QEM_MAPPER(PlateOfTPanelMTMapper, PlateOfTPanelMTDAO, subDBMapper)

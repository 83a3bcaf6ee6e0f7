// One geometry of a longitudinal panel: start node and segment list.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API GeometryMTDAO : public subDBDAO {
public:
    std::string startNodeRef;
    std::string segmentList;

    QEM_RECORD(GeometryMTDAO)
};

QEM_MAPPER(GeometryMTMapper, GeometryMTDAO, subDBMapper)

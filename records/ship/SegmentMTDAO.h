// One segment of a geometry: its kind and end node.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API SegmentMTDAO : public subDBDAO {
public:
    std::string segmentType;
    std::string endNodeRef;

    QEM_RECORD(SegmentMTDAO)
};

QEM_MAPPER(SegmentMTMapper, SegmentMTDAO, subDBMapper)

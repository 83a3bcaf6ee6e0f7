// One segment of a geometry: its kind and end node.
#pragma once

#include "Record.h"

#include <string>

class SegmentMTDAO : public subDBDAO {
public:
    std::string segmentType;
    std::string endNodeRef;

    QEM_RECORD(SegmentMTDAO)
};

QEM_MAPPER(SegmentMTMapper, SegmentMTDAO, subDBMapper)

// One entry of the dictionary of segments.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API T_SegmentDAO : public dataDictionaryDAO {
public:
    std::string cName;
    std::string eName;
    int code = 0;

    QEM_LIST_RECORD(T_SegmentDAO)
};

QEM_MAPPER(T_SegmentMapper, T_SegmentDAO, subDBMapper)

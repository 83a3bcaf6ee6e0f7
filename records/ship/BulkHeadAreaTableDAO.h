// One named bulkhead area between two frame positions.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API BulkHeadAreaTableDAO : public subDBDAO {
public:
    int currentState = 0;
    // The end is held as text, number and offset; setting one does not update the others.
    std::string endFrame;
    int endFrameNo = 0;
    double endFrameOffset = 0.0;
    std::string startFrame;
    int startFrameNo = 0;
    double startFrameOffset = 0.0;

    // Runs after the base constructors, so it replaces any name they set.
    BulkHeadAreaTableDAO() { name = ""; }
    QEM_RECORD(BulkHeadAreaTableDAO)
};

QEM_MAPPER(BulkHeadAreaTableMapper, BulkHeadAreaTableDAO, subDBMapper)

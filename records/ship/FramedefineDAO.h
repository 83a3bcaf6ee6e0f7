// One frame-spacing definition: the frame number it starts at and the spacing.
#pragma once

#include "Export.h"
#include "Record.h"

class QEM_API FramedefineDAO : public subDBDAO {
public:
    int startFrameNo = 0;
    double frameDistance = 0.0;

    QEM_RECORD(FramedefineDAO)
};

QEM_MAPPER(FramedefineMapper, FramedefineDAO, subDBMapper)

// One frame-spacing entry of a hull model.
#pragma once

#include "Export.h"
#include "Record.h"

class QEM_API CframeMTDAO : public subDBDAO {
public:
    int startFrame = 0;
    double spacing = 0.0;

    QEM_RECORD(CframeMTDAO)
};

QEM_MAPPER(CframeMTMapper, CframeMTDAO, subDBMapper)

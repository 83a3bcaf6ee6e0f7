// One frame-spacing entry of a hull model.
#pragma once

#include "Record.h"

class CframeMTDAO : public subDBDAO {
public:
    int startFrame = 0;
    double spacing = 0.0;

    QEM_RECORD(CframeMTDAO)
};

QEM_MAPPER(CframeMTMapper, CframeMTDAO, subDBMapper)

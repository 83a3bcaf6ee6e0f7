// The position of one frame. Read with FindAll; there is no FindByID.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>

class QEM_API FrameInfoDAO : public subDBDAO {
public:
    int frameNo = 0;
    double distancefromAP = 0.0;
    double distancefromAE = 0.0;
    double xAELRatio = 0.0;

    QEM_LIST_RECORD(FrameInfoDAO)
};

QEM_MAPPER(FrameInfoMapper, FrameInfoDAO, subDBMapper)

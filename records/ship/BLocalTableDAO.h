// One named local breadth between two frame positions. FindAll lists the
// rows in ascending order of "CIndex_55".
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>
#include <string>

class QEM_API BLocalTableDAO : public subDBDAO {
public:
    int currentState = 0;
    std::string endFrame;
    int endFrameNo = 0;
    double endFrameOffset = 0.0;
    int index = 0;
    double localBreadth = 0.0;
    std::string startFrame;
    int startFrameNo = 0;
    double startFrameOffset = 0.0;
    std::string tankName;

    BLocalTableDAO() { name = ""; }
    QEM_RECORD_CORE(BLocalTableDAO)
    QEM_RECORD_FIND_BY_ID(BLocalTableDAO)
    static ResultMsg FindAll(std::list<BLocalTableDAO*>& out);
};

QEM_MAPPER(BLocalTableMapper, BLocalTableDAO, subDBMapper)

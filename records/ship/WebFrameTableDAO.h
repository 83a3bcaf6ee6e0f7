// One web-frame zone between two frame positions. The number of frame
// spaces is kept in an older integer column and a newer real one; a row
// read with a non-zero integer gets it in the real member.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>
#include <string>

class QEM_API WebFrameTableDAO : public subDBDAO {
public:
    int areaType = 0;
    int currentState = 0;
    std::string endFrame;
    int endFrameNo = 0;
    double endFrameOffset = 0.0;
    int locationType = 0;
    int spaceNumBetweenFrames = 0;
    double spaceNumBetweenFrames_double = 0.0;
    std::string startFrame;
    int startFrameNo = 0;
    double startFrameOffset = 0.0;

    QEM_RECORD(WebFrameTableDAO)
    // The zones whose area type and location type both equal the given ones.
    static ResultMsg FindByType(int areaType, int locationType, std::list<WebFrameTableDAO*>& out);
    // Deletes those zones; this object is neither read nor changed.
    virtual ResultMsg delAllByType(int areaType, int locationType, int noCommit);
};

QEM_MAPPER(WebFrameTableMapper, WebFrameTableDAO, subDBMapper)

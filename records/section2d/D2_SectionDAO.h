// A transverse section of the hull: the root record of the two-dimensional
// section model. Other records point to it through plain integer columns;
// deleting a section deletes nothing else.
#pragma once

#include "IdList.h"
#include "Record.h"

#include <list>
#include <string>

class D2_SectionDAO : public subDBDAO {
public:
    int createDay = 0;
    int createHour = 0;
    int createMin = 0;
    int createMonth = 0;
    int createSec = 0;
    int createYear = 0;
    std::string description;
    int editDay = 0;
    int editHour = 0;
    int editMin = 0;
    int editMonth = 0;
    int editSec = 0;
    int editYear = 0;
    int frameNO = -1000;
    std::string geometryIDs;
    int offset = 0;
    int sectionID = 0;
    int type = 1;
    double xpos = 0.0;

    D2_SectionDAO();
    QEM_RECORD(D2_SectionDAO)
    static ResultMsg FindByType(int type, std::list<D2_SectionDAO*>& out);
    QEM_ID_LIST_PAIR(GeometryIDs, geometryIDs)
};

QEM_MAPPER(D2_SectionMapper, D2_SectionDAO, subDBMapper)

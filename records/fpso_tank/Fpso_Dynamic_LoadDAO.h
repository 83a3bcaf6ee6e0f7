// One dynamic-load value of a section with its draught, job mode, order and two key ints; the
// value is held as text.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>
#include <string>

class QEM_API Fpso_Dynamic_LoadDAO : public subDBDAO {
public:
    int draughtID = 0;
    int jobmode = 0;
    int order = 0;
    int primaryCkey = 0;
    int secondaryCkey = 0;
    int sectionID = 0;
    std::string value;

    QEM_RECORD(Fpso_Dynamic_LoadDAO)
    static ResultMsg FindBySectionID(int sectionID, std::list<Fpso_Dynamic_LoadDAO*>& out);
};

QEM_MAPPER(Fpso_Dynamic_LoadMapper, Fpso_Dynamic_LoadDAO, subDBMapper)

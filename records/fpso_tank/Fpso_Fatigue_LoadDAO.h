// One fatigue-load value of a section with its order and two key ints; the value is held as text.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>
#include <string>

class QEM_API Fpso_Fatigue_LoadDAO : public subDBDAO {
public:
    int order = 0;
    int primaryCkey = 0;
    int secondaryCkey = 0;
    int sectionID = 0;
    std::string value;

    QEM_RECORD(Fpso_Fatigue_LoadDAO)
    static ResultMsg FindBySectionID(int sectionID, std::list<Fpso_Fatigue_LoadDAO*>& out);
};

QEM_MAPPER(Fpso_Fatigue_LoadMapper, Fpso_Fatigue_LoadDAO, subDBMapper)

// The impact-load input of a section, one real value.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>

class QEM_API Fpso_Impact_LoadDAO : public subDBDAO {
public:
    double betaCexp = 0.0;
    int sectionID = 0;

    QEM_RECORD(Fpso_Impact_LoadDAO)
    static ResultMsg FindBySectionID(int sectionID, std::list<Fpso_Impact_LoadDAO*>& out);
};

QEM_MAPPER(Fpso_Impact_LoadMapper, Fpso_Impact_LoadDAO, subDBMapper)

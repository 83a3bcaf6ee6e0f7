// One dynamic load case of a section: draught, job mode and an enabled flag.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>

class QEM_API Fpso_Dynamic_Load_CaseDAO : public subDBDAO {
public:
    int draughtID = 0;
    int enabled = 0;
    int jobmode = 0;
    int sectionID = 0;

    QEM_RECORD(Fpso_Dynamic_Load_CaseDAO)
    static ResultMsg FindBySectionID(int sectionID, std::list<Fpso_Dynamic_Load_CaseDAO*>& out);
};

QEM_MAPPER(Fpso_Dynamic_Load_CaseMapper, Fpso_Dynamic_Load_CaseDAO, subDBMapper)

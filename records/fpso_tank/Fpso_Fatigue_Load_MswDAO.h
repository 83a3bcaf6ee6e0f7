// The two Msw values of a section for the fatigue loads, both held as text.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>
#include <string>

class QEM_API Fpso_Fatigue_Load_MswDAO : public subDBDAO {
public:
    std::string mswCvn;
    std::string mswCvp;
    int sectionID = 0;

    QEM_RECORD(Fpso_Fatigue_Load_MswDAO)
    static ResultMsg FindBySectionID(int sectionID, std::list<Fpso_Fatigue_Load_MswDAO*>& out);
};

QEM_MAPPER(Fpso_Fatigue_Load_MswMapper, Fpso_Fatigue_Load_MswDAO, subDBMapper)

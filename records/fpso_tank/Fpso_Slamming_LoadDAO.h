// The slamming-load inputs of a section: a ballast/full flag and three reals, among them the
// draught.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>

class QEM_API Fpso_Slamming_LoadDAO : public subDBDAO {
public:
    int ballastCfull = 0;
    double betaCexp = 0.0;
    double cbl = 0.0;
    double draught = 0.0;
    int sectionID = 0;

    QEM_RECORD(Fpso_Slamming_LoadDAO)
    static ResultMsg FindBySectionID(int sectionID, std::list<Fpso_Slamming_LoadDAO*>& out);
};

QEM_MAPPER(Fpso_Slamming_LoadMapper, Fpso_Slamming_LoadDAO, subDBMapper)

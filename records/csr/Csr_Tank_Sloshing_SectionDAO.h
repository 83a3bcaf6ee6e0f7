// Sloshing section of a tank, found by tank id or by tsec id.
#pragma once

#include "Export.h"
#include "Record.h"

class QEM_API Csr_Tank_Sloshing_SectionDAO : public subDBDAO {
public:
    int btransPlane = 0;
    int btransswashBulkhead = 0;
    int frame = 0;
    double offsetX = 0.0;
    int tankID = 0;
    int tsecID = 0;

    QEM_RECORD(Csr_Tank_Sloshing_SectionDAO)
    static ResultMsg FindByTankID(int tankID, std::list<Csr_Tank_Sloshing_SectionDAO*>& out);
    static ResultMsg FindByTsecID(int tsecID, std::list<Csr_Tank_Sloshing_SectionDAO*>& out);
};

QEM_MAPPER(Csr_Tank_Sloshing_SectionMapper, Csr_Tank_Sloshing_SectionDAO, subDBMapper)

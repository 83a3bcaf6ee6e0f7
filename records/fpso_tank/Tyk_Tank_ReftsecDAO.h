// The reference sections of one tank.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>

// Holds the aft, mid and fore sections as bare ids that start at 0; the section data itself is not
// copied into this record.
class QEM_API Tyk_Tank_ReftsecDAO : public subDBDAO {
public:
    int aft_tsecID = 0;
    int bRegular = 0;
    int fore_tsecID = 0;
    int mid_tsecID = 0;
    int tankID = 0;

    QEM_RECORD(Tyk_Tank_ReftsecDAO)
    static ResultMsg FindByTankID(int tankID, std::list<Tyk_Tank_ReftsecDAO*>& out);
};

QEM_MAPPER(Tyk_Tank_ReftsecMapper, Tyk_Tank_ReftsecDAO, subDBMapper)

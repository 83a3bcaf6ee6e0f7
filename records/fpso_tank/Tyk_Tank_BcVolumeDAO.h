// One volume at one height of one tank per row.
#pragma once

#include "Export.h"
#include "Record.h"

class QEM_API Tyk_Tank_BcVolumeDAO : public subDBDAO {
public:
    double h = 0.0;
    int tankID = 0;
    double vol = 0.0;

    QEM_RECORD(Tyk_Tank_BcVolumeDAO)
};

QEM_MAPPER(Tyk_Tank_BcVolumeMapper, Tyk_Tank_BcVolumeDAO, subDBMapper)

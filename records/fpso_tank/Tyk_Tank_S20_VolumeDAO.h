// One S20 volume at one height, under the name held in the inherited name.
#pragma once

#include "Export.h"
#include "Record.h"

class QEM_API Tyk_Tank_S20_VolumeDAO : public subDBDAO {
public:
    double h = 0.0;
    double vol = 0.0;

    Tyk_Tank_S20_VolumeDAO() { name = ""; }
    QEM_RECORD(Tyk_Tank_S20_VolumeDAO)
};

QEM_MAPPER(Tyk_Tank_S20_VolumeMapper, Tyk_Tank_S20_VolumeDAO, subDBMapper)

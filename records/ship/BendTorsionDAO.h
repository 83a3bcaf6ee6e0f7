// Double moment and restraint torque of a design wave at a position x.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API BendTorsionDAO : public subDBDAO {
public:
    std::string designWave;
    double doubleMoment = 0.0;
    double restraintTorque = 0.0;
    double x = 0.0;

    QEM_RECORD(BendTorsionDAO)
};

QEM_MAPPER(BendTorsionMapper, BendTorsionDAO, subDBMapper)

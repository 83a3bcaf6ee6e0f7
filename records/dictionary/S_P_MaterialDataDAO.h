// The project's copy of a library material.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API S_P_MaterialDataDAO : public subDBDAO {
public:
    int code = 0;
    double density = 0.0;
    double factor = 0.0;
    std::string guid;
    double poissonsRatio = 0.0;
    double shearModulus = 0.0;
    double tensileStrength = 0.0;
    int useFlag = 0;
    double yieldStrength = 0.0;
    double youngsModulus = 0.0;

    // The name member comes from a base class, so it can't have an initializer among the fields
    // above and gets its starting value in the constructor body.
    S_P_MaterialDataDAO() { name = ""; }
    QEM_RECORD(S_P_MaterialDataDAO)
};

QEM_MAPPER(S_P_MaterialDataMapper, S_P_MaterialDataDAO, subDBMapper)

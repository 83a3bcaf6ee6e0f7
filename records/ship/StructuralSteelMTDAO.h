// One structural steel of a hull model's material library.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API StructuralSteelMTDAO : public subDBDAO {
public:
    std::string guid;
    std::string grade;
    // The properties start at 0.0. No real steel has zero density or stiffness, so a zero there
    // points to a value that was not supplied.
    double density = 0.0;
    double youngsModulus = 0.0;
    double poissonRatio = 0.0;
    double minimumYieldStress = 0.0;
    double tensileStrengthRm = 0.0;

    QEM_RECORD(StructuralSteelMTDAO)
};

QEM_MAPPER(StructuralSteelMTMapper, StructuralSteelMTDAO, subDBMapper)

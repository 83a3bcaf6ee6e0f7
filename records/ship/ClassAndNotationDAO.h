// The ship's class, class character and notations. One row per work database.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API ClassAndNotationDAO : public subDBDAO {
public:
    std::string autoCtrlNotation;
    std::string bCnotation;
    int blockLoading = 0;
    std::string vRLClassCharacter;
    std::string cargoNotation;
    // class1, class2 and classType have counterparts in formerClass1, formerClass2 and
    // formerClassType; the two sets are independent, so changing the current class does not fill
    // the former one.
    std::string class1;
    std::string class2;
    // Kept as text, so letters and leading zeros survive.
    std::string classNo;
    std::string classType;
    std::string envProNotation;
    std::string formerClass1;
    std::string formerClass2;
    std::string formerClassType;
    int grabAddition = 0;
    // The only real number declared in this record; the other numeric members are integers.
    double grabMass = 0.0;
    int noMP = 0;
    std::string refPlantNotation;
    std::string serResNotation;
    std::string shipTypeNotation;
    std::string specDutyNotation;
    std::string specEquipNotation;
    std::string specFeaNotation;
    std::string specInspecNotation;
    std::string holds;

    QEM_SINGLE_ROW_RECORD(ClassAndNotationDAO)
};

QEM_MAPPER(ClassAndNotationMapper, ClassAndNotationDAO, subDBMapper)

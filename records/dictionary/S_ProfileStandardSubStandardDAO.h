// One pair of a profile standard and one of its sub-standards (config database).
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API S_ProfileStandardSubStandardDAO : public dataDictionaryDAO {
public:
    std::string profileStandard = "0";
    std::string subStandard;

    QEM_RECORD(S_ProfileStandardSubStandardDAO)
};

QEM_MAPPER(S_ProfileStandardSubStandardMapper, S_ProfileStandardSubStandardDAO, subDBMapper)

// One pair of a profile type and a sub-standard (config database).
#pragma once

#include "Record.h"

#include <string>

class S_ProfileTypeSubStandardDAO : public dataDictionaryDAO {
public:
    std::string profileType = "0";
    std::string subStandard;

    QEM_RECORD(S_ProfileTypeSubStandardDAO)
};

QEM_MAPPER(S_ProfileTypeSubStandardMapper, S_ProfileTypeSubStandardDAO, subDBMapper)

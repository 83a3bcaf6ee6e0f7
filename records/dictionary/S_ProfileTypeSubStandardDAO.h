// One pair of a profile type and a sub-standard (config database).
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API S_ProfileTypeSubStandardDAO : public dataDictionaryDAO {
public:
    std::string profileType = "0";
    std::string subStandard;

    QEM_RECORD(S_ProfileTypeSubStandardDAO)
};

QEM_MAPPER(S_ProfileTypeSubStandardMapper, S_ProfileTypeSubStandardDAO, subDBMapper)

// For one profile type, the standard name of a parameter and the name the user sees (config
// database).
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API S_ProfileTypeParaNameDAO : public dataDictionaryDAO {
public:
    std::string profileType = "0";
    std::string standardParaName;
    std::string userParaName;

    QEM_RECORD(S_ProfileTypeParaNameDAO)
};

QEM_MAPPER(S_ProfileTypeParaNameMapper, S_ProfileTypeParaNameDAO, subDBMapper)

// One entry of the dictionary of environmental protection notations.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API T_EnvProNotationDAO : public dataDictionaryDAO {
public:
    std::string cName;
    std::string eName;
    int code = 0;

    QEM_LIST_RECORD(T_EnvProNotationDAO)
};

QEM_MAPPER(T_EnvProNotationMapper, T_EnvProNotationDAO, subDBMapper)

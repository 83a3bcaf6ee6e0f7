// One entry of the dictionary of special inspection notations.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API T_SpecInspecNotationDAO : public dataDictionaryDAO {
public:
    std::string cName;
    std::string eName;
    int code = 0;

    QEM_LIST_RECORD(T_SpecInspecNotationDAO)
};

QEM_MAPPER(T_SpecInspecNotationMapper, T_SpecInspecNotationDAO, subDBMapper)

// One entry of the dictionary of cargo notations.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API T_CargoNotationDAO : public dataDictionaryDAO {
public:
    std::string cName;
    std::string eName;
    int code = 0;

    QEM_LIST_RECORD(T_CargoNotationDAO)
};

QEM_MAPPER(T_CargoNotationMapper, T_CargoNotationDAO, subDBMapper)

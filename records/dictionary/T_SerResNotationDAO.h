// One entry of the dictionary of service restriction notations.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API T_SerResNotationDAO : public dataDictionaryDAO {
public:
    std::string cName;
    std::string eName;
    int code = 0;

    QEM_LIST_RECORD(T_SerResNotationDAO)
};

QEM_MAPPER(T_SerResNotationMapper, T_SerResNotationDAO, subDBMapper)

// One entry of the dictionary of class characters.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API T_ClassCharacterDAO : public dataDictionaryDAO {
public:
    std::string cName;
    std::string eName;
    int code = 0;

    QEM_LIST_RECORD(T_ClassCharacterDAO)
};

QEM_MAPPER(T_ClassCharacterMapper, T_ClassCharacterDAO, subDBMapper)

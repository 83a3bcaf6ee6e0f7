// One entry of the dictionary of BC notations.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API T_BcnotationDAO : public dataDictionaryDAO {
public:
    std::string cName;
    std::string eName;
    int code = 0;

    QEM_LIST_RECORD(T_BcnotationDAO)
};

QEM_MAPPER(T_BcnotationMapper, T_BcnotationDAO, subDBMapper)

// One entry of the dictionary of navigation areas.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API T_NavAreaDAO : public dataDictionaryDAO {
public:
    std::string cName;
    std::string eName;
    int code = 0;

    QEM_LIST_RECORD(T_NavAreaDAO)
};

QEM_MAPPER(T_NavAreaMapper, T_NavAreaDAO, subDBMapper)

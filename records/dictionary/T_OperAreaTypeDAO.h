// One entry of the dictionary of operation area types.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API T_OperAreaTypeDAO : public dataDictionaryDAO {
public:
    std::string cName;
    std::string eName;
    int code = 0;

    QEM_LIST_RECORD(T_OperAreaTypeDAO)
};

QEM_MAPPER(T_OperAreaTypeMapper, T_OperAreaTypeDAO, subDBMapper)

// One entry of the dictionary of ship types.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API T_ShipTypeDAO : public dataDictionaryDAO {
public:
    std::string cName;
    int code = 0;
    std::string eName;
    std::string rules;

    QEM_RECORD(T_ShipTypeDAO)
};

QEM_MAPPER(T_ShipTypeMapper, T_ShipTypeDAO, subDBMapper)

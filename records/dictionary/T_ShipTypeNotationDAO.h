// One entry of the dictionary of ship type notations.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API T_ShipTypeNotationDAO : public dataDictionaryDAO {
public:
    std::string cName;
    std::string eName;
    int code = 0;

    QEM_LIST_RECORD(T_ShipTypeNotationDAO)
};

QEM_MAPPER(T_ShipTypeNotationMapper, T_ShipTypeNotationDAO, subDBMapper)

// One entry of the dictionary of ship type notations.
#pragma once

#include "Record.h"

#include <string>

class T_ShipTypeNotationDAO : public dataDictionaryDAO {
public:
    std::string cName;
    std::string eName;
    int code = 0;

    QEM_LIST_RECORD(T_ShipTypeNotationDAO)
};

QEM_MAPPER(T_ShipTypeNotationMapper, T_ShipTypeNotationDAO, subDBMapper)

// One entry of the dictionary of special equipment notations.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API T_SpecEquipNotationDAO : public dataDictionaryDAO {
public:
    std::string cName;
    std::string eName;
    int code = 0;

    QEM_LIST_RECORD(T_SpecEquipNotationDAO)
};

QEM_MAPPER(T_SpecEquipNotationMapper, T_SpecEquipNotationDAO, subDBMapper)

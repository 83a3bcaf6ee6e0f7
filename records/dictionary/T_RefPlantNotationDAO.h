// One entry of the dictionary of refrigerating plant notations.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API T_RefPlantNotationDAO : public dataDictionaryDAO {
public:
    std::string cName;
    std::string eName;
    int code = 0;

    QEM_LIST_RECORD(T_RefPlantNotationDAO)
};

QEM_MAPPER(T_RefPlantNotationMapper, T_RefPlantNotationDAO, subDBMapper)

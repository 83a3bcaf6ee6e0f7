// One entry of the dictionary of special feature notations.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API T_SpecFeaNotationDAO : public dataDictionaryDAO {
public:
    std::string cName;
    std::string eName;
    int code = 0;

    QEM_LIST_RECORD(T_SpecFeaNotationDAO)
};

QEM_MAPPER(T_SpecFeaNotationMapper, T_SpecFeaNotationDAO, subDBMapper)

// One entry of the dictionary of special duty notations.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API T_SpecDutyNotationDAO : public dataDictionaryDAO {
public:
    std::string cName;
    std::string eName;
    int code = 0;

    QEM_LIST_RECORD(T_SpecDutyNotationDAO)
};

QEM_MAPPER(T_SpecDutyNotationMapper, T_SpecDutyNotationDAO, subDBMapper)

// One entry of the dictionary of rules.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API T_RulesDAO : public dataDictionaryDAO {
public:
    std::string cName;
    int code = 0;
    std::string eName;
    std::string ruleVersions;

    QEM_RECORD(T_RulesDAO)
};

QEM_MAPPER(T_RulesMapper, T_RulesDAO, subDBMapper)

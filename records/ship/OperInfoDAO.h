// Operation data: owner, flag, operator, signal letters, port of registry.
// One row per work database.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API OperInfoDAO : public subDBDAO {
public:
    std::string shipOwner;
    std::string shipFlag;
    std::string shipOperator;
    std::string sigLetter;
    std::string regPort;

    QEM_SINGLE_ROW_RECORD(OperInfoDAO)
};

QEM_MAPPER(OperInfoMapper, OperInfoDAO, subDBMapper)

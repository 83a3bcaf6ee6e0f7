// One entry of the dictionary of automation and control notations.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API T_AutoCtrlNotationDAO : public dataDictionaryDAO {
public:
    std::string cName;
    std::string eName;
    int code = 0;

    QEM_LIST_RECORD(T_AutoCtrlNotationDAO)
};

QEM_MAPPER(T_AutoCtrlNotationMapper, T_AutoCtrlNotationDAO, subDBMapper)

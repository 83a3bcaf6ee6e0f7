// One entry of the dictionary of classes.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API T_ClassDAO : public dataDictionaryDAO {
public:
    std::string cName;
    std::string eName;
    int code = 0;
    std::string abbreviate;

    QEM_LIST_RECORD(T_ClassDAO)
};

QEM_MAPPER(T_ClassMapper, T_ClassDAO, subDBMapper)

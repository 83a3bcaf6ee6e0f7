// One entry of the dictionary of material grades.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API T_MaterialGradeDAO : public dataDictionaryDAO {
public:
    std::string cName;
    std::string eName;
    int code = 0;

    QEM_LIST_RECORD(T_MaterialGradeDAO)
};

QEM_MAPPER(T_MaterialGradeMapper, T_MaterialGradeDAO, subDBMapper)

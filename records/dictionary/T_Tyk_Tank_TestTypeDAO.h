// One entry of the dictionary of test types of tanks.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API T_Tyk_Tank_TestTypeDAO : public dataDictionaryDAO {
public:
    int codeType = 0;
    std::string memo;
    std::string nameEn;
    int shipType = 0;

    T_Tyk_Tank_TestTypeDAO() { name = ""; }
    QEM_RECORD(T_Tyk_Tank_TestTypeDAO)
};

QEM_MAPPER(T_Tyk_Tank_TestTypeMapper, T_Tyk_Tank_TestTypeDAO, subDBMapper)

// One entry of the dictionary of corrosion types of tanks.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API T_Tyk_Tank_CorrosionTypeDAO : public dataDictionaryDAO {
public:
    int codeType = 0;
    std::string memo;
    std::string nameEn;
    int shipType = 0;

    T_Tyk_Tank_CorrosionTypeDAO() { name = ""; }
    QEM_RECORD(T_Tyk_Tank_CorrosionTypeDAO)
};

QEM_MAPPER(T_Tyk_Tank_CorrosionTypeMapper, T_Tyk_Tank_CorrosionTypeDAO, subDBMapper)

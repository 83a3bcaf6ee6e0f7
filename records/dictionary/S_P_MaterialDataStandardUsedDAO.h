// The code of a material standard that the project uses.
#pragma once

#include "Export.h"
#include "Record.h"

class QEM_API S_P_MaterialDataStandardUsedDAO : public subDBDAO {
public:
    int code = 0;

    QEM_RECORD(S_P_MaterialDataStandardUsedDAO)
};

QEM_MAPPER(S_P_MaterialDataStandardUsedMapper, S_P_MaterialDataStandardUsedDAO, subDBMapper)

// The main engine and the number of propellers. One row per work database;
// read with FindAll, there is no FindByID.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API EnginesInfoDAO : public subDBDAO {
public:
    std::string mainEngine;
    int propellerNum = 0;

    QEM_SINGLE_ROW_RECORD_CORE(EnginesInfoDAO)
};

QEM_MAPPER(EnginesInfoMapper, EnginesInfoDAO, subDBMapper)

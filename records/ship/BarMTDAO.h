// One bar section (profile) of a hull model's section library.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API BarMTDAO : public subDBDAO {
public:
    std::string guid;
    std::string standard;
    std::string type;
    std::string para;

    BarMTDAO() { name = ""; }
    QEM_RECORD(BarMTDAO)
};

QEM_MAPPER(BarMTMapper, BarMTDAO, subDBMapper)

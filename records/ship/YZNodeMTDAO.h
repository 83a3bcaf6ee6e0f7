// One node of a cross section. `id` is the node's own identifier text
// ("CId_103"), unrelated to the record id `ID`.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API YZNodeMTDAO : public subDBDAO {
public:
    std::string id;
    double y = 0.0;
    double z = 0.0;

    QEM_RECORD(YZNodeMTDAO)
};

QEM_MAPPER(YZNodeMTMapper, YZNodeMTDAO, subDBMapper)

// One reference to a longitudinal stiffener.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API LStiffenerRefMTDAO : public subDBDAO {
public:
    std::string refType;
    std::string localRefID;

    QEM_RECORD(LStiffenerRefMTDAO)
};

QEM_MAPPER(LStiffenerRefMTMapper, LStiffenerRefMTDAO, subDBMapper)

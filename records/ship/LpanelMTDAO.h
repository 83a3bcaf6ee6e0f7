// One longitudinal panel of a cross section with the lists of its
// geometries, plates and stiffeners.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API LpanelMTDAO : public subDBDAO {
public:
    std::string guid;
    std::string type;
    std::string belongsToPSMOrPMA;
    std::string geomIDList;
    std::string plateIDList;
    std::string lstiffenerIDList;
    std::string tstiffenerIDList;

    LpanelMTDAO() { name = ""; }
    QEM_RECORD(LpanelMTDAO)
};

QEM_MAPPER(LpanelMTMapper, LpanelMTDAO, subDBMapper)

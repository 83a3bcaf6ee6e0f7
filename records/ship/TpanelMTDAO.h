// One transverse panel of a cross section with the lists of its outer
// contours, seams, plates and stiffeners.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API TpanelMTDAO : public subDBDAO {
public:
    std::string guid;
    std::string type;
    std::string outerContourIDList;
    std::string seamIDList;
    std::string plateIDList;
    std::string stiffenerIDList;

    TpanelMTDAO() { name = ""; }
    QEM_RECORD(TpanelMTDAO)
};

QEM_MAPPER(TpanelMTMapper, TpanelMTDAO, subDBMapper)

// Hull model root: the lists of its particulars, frame spacings, still-water
// loads, compartments and cross sections (texts, stored as given).
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API ShipMTDAO : public subDBDAO {
public:
    std::string guid;
    std::string principalParticularsIDList;
    std::string frameIDList;
    std::string stillWaterBendingMomentIDList;
    std::string stillWaterShearForceIDList;
    std::string compartmentIDList;
    std::string crossSectionIDList;

    QEM_RECORD(ShipMTDAO)
};

QEM_MAPPER(ShipMTMapper, ShipMTDAO, subDBMapper)

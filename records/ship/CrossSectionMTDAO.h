// One cross section of a hull model with the lists of its nodes and panels.
// "CType_103" is a real here.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API CrossSectionMTDAO : public subDBDAO {
public:
    std::string guid;
    double frame = 0.0;
    double offset = 0.0;
    double type = 0.0;
    std::string yZNodeIDList;
    std::string lPanelIDList;
    std::string tPanelIDList;

    CrossSectionMTDAO() { name = ""; }
    QEM_RECORD(CrossSectionMTDAO)
};

QEM_MAPPER(CrossSectionMTMapper, CrossSectionMTDAO, subDBMapper)

// One longitudinal stiffener of a longitudinal panel.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API LStiffenerOfLPanelMTDAO : public subDBDAO {
public:
    std::string guid;
    std::string description;
    // Material and section are reference texts, so nothing here ensures that their targets exist.
    std::string materialRef;
    std::string sectionRef;
    double distanceFromStart = 0.0;
    std::string measuringMode;
    double webAngle = 0.0;
    double flangeAngle = 0.0;

    // `name` is inherited and cannot take a default initializer here, so the constructor body sets
    // it.
    LStiffenerOfLPanelMTDAO() { name = ""; }
    QEM_RECORD(LStiffenerOfLPanelMTDAO)
};

QEM_MAPPER(LStiffenerOfLPanelMTMapper, LStiffenerOfLPanelMTDAO, subDBMapper)

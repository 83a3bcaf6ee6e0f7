// Principal particulars of a hull model.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

// Every numeric member starts at 0.0, so an unset particular cannot be told from a stored zero;
// check a length, breadth or draught before dividing by it. The values are independent, and
// changing one recalculates none of the others.
class QEM_API PrincipalParticularsMTDAO : public subDBDAO {
public:
    std::string shipType;
    double lengthOverall = 0.0;
    double lengthOfWaterlineTsc = 0.0;
    double lengthBetweenPerpendiculars = 0.0;
    double freeboardLength = 0.0;
    double mouldedBreadth = 0.0;
    double mouldedDepth = 0.0;
    double scantlingDraught = 0.0;
    double normalBallastDraught = 0.0;
    double heavyBallastDraught = 0.0;
    double slammingDraughtEmptyFP = 0.0;
    double slammingDraughtFullFP = 0.0;
    double designDraught = 0.0;
    double fullLoadDraught = 0.0;
    double emergencyBallastDraught = 0.0;
    double fPMinDraught = 0.0;
    double aPMinDraught = 0.0;
    double summerLoadLineDraught = 0.0;
    double designDraughtDisplacement = 0.0;
    double keelThickness = 0.0;
    double outerPlatingThickness = 0.0;
    double summerLoadLineDeadweight = 0.0;
    double lightWeight = 0.0;
    // Block and waterline coefficients come in pairs, one for Tsc and one for Tbal, so take both
    // from the same condition.
    double blockCoefficientTsc = 0.0;
    double blockCoefficientTbal = 0.0;
    double waterlineCoefficientTsc = 0.0;
    double waterlineCoefficientTbal = 0.0;
    double deepestEquilibriumWaterline = 0.0;
    double aWL = 0.0;
    double adk = 0.0;
    double transomtoAPdistance = 0.0;
    double aPPos = 0.0;
    double fPLLPos = 0.0;
    double designSpeed = 0.0;
    std::string freeboardType;
    // These two are texts, not bools, and start empty; an empty text is therefore a third state
    // beside yes and no.
    std::string hasBilgeKeel;
    std::string hasRudderStock;

    QEM_RECORD(PrincipalParticularsMTDAO)
};

QEM_MAPPER(PrincipalParticularsMTMapper, PrincipalParticularsMTDAO, subDBMapper)

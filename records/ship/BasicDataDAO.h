// The ship's main particulars: dimensions, draughts, coefficients, weights,
// speed, plate thicknesses and a few flags. One row per work database.
#pragma once

#include "Export.h"
#include "Record.h"

// Each member declared here starts at 0, so a zero in a fresh record cannot be told from an
// entered zero.
class QEM_API BasicDataDAO : public subDBDAO {
public:
    double aWL = 0.0;
    double adk = 0.0;
    double b1 = 0.0;
    double ballastDraught = 0.0;
    int bilgeKeel = 0;
    double blockCoefficient = 0.0;
    // Separate from blockCoefficient; the waterline coefficient has no plain form, only the _Tbal
    // and _Tsc members below.
    double blockCoefficient_Tbal = 0.0;
    int calflag = 0;
    double d1Distance = 0.0;
    double deepestEquilibriumWaterline = 0.0;
    double designDraught = 0.0;
    double designDraughtDeadweight = 0.0;
    double designDraughtDisplace = 0.0;
    double designSpeed = 0.0;
    double emeBallDraught = 0.0;
    // FrameTableDAO has a member of the same name and type; each record holds its own value, so
    // setting one leaves the other as it was.
    double fPLLtoFPDistance = 0.0;
    // A separate member from minimumDraughtFP; setting one does not change the other.
    double fPMinDraught = 0.0;
    double fPSlamDraughtEmpty = 0.0;
    double fPSlamDraughtFull = 0.0;
    int freeboardType = 0;
    double freeboardlength = 0.0;
    double fullLoadDraught = 0.0;
    double heavyBallastDraught = 0.0;
    double keelthick = 0.0;
    double lPP = 0.0;
    double lWL = 0.0;
    double lengthOverall = 0.0;
    double lightShipWeight = 0.0;
    int mainOperateArea = 0;
    int maxAngleMorethan40 = 0;
    double minimumDraughtAP = 0.0;
    double minimumDraughtFP = 0.0;
    double mldDsipAtSD = 0.0;
    double mouldedBreadth = 0.0;
    double mouldedDepth = 0.0;
    double outerPlaThick = 0.0;
    int rudderStockFlag = 0;
    double ruleLength = 0.0;
    double scantlingDraught = 0.0;
    double summerDeadweight = 0.0;
    double summerLoadLDraught = 0.0;
    double waterlineCoefficient_Tbal = 0.0;
    double waterlineCoefficient_Tsc = 0.0;
    double zf = 0.0;

    QEM_SINGLE_ROW_RECORD(BasicDataDAO)
};

QEM_MAPPER(BasicDataMapper, BasicDataDAO, subDBMapper)

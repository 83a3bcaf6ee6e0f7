// One steel material of the library (config database).
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

// Holds the properties of one material as plain values. It derives from dataDictionaryDAO, where
// the project records use subDBDAO.
class QEM_API S_MaterialDataDAO : public dataDictionaryDAO {
public:
    int code = 0;
    double density = 0.0;
    double factor = 0.0;
    std::string guid;
    double poissonsRatio = 0.0;
    double shearModulus = 0.0;
    double tensileStrength = 0.0;
    int useFlag = 0;
    double yieldStrength = 0.0;
    double youngsModulus = 0.0;

    S_MaterialDataDAO() { name = ""; }
    QEM_RECORD(S_MaterialDataDAO)
};

// The mapper base is nevertheless subDBMapper, the same as for the project records.
QEM_MAPPER(S_MaterialDataMapper, S_MaterialDataDAO, subDBMapper)

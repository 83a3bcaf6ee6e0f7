// One rule-export row: a named tank at a frame (text) with its three coordinates.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API Fpso_Ruled_Export_TankDAO : public subDBDAO {
public:
    std::string frame;
    double gx = 0.0;
    double gy = 0.0;
    double gz = 0.0;

    Fpso_Ruled_Export_TankDAO() { name = ""; }
    QEM_RECORD(Fpso_Ruled_Export_TankDAO)
};

QEM_MAPPER(Fpso_Ruled_Export_TankMapper, Fpso_Ruled_Export_TankDAO, subDBMapper)

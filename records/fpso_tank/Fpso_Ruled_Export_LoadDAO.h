// One rule-export row: a named load at a frame (text) with its three coordinates.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API Fpso_Ruled_Export_LoadDAO : public subDBDAO {
public:
    std::string frame;
    double gx = 0.0;
    double gy = 0.0;
    double gz = 0.0;

    Fpso_Ruled_Export_LoadDAO() { name = ""; }
    QEM_RECORD(Fpso_Ruled_Export_LoadDAO)
};

QEM_MAPPER(Fpso_Ruled_Export_LoadMapper, Fpso_Ruled_Export_LoadDAO, subDBMapper)

// One girder of the S20 inputs, of a tank named by text.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API Tyk_Tank_S20_GirderDAO : public subDBDAO {
public:
    std::string tank_name;
    std::string girder_name;
    double hdb = 0.0;
    double hh = 0.0;
    double t = 0.0;
    double th = 0.0;
    double reh = 0.0;
    double reh_h = 0.0;
    int symmetry = 0;
    double s = 0.0;
    double eta2 = 0.0;
    double tc1 = 0.0;
    double tc2 = 0.0;

    QEM_RECORD(Tyk_Tank_S20_GirderDAO)
};

QEM_MAPPER(Tyk_Tank_S20_GirderMapper, Tyk_Tank_S20_GirderDAO, subDBMapper)

// One floor of the S20 inputs, under the name held in the inherited name.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API Tyk_Tank_S20_FloorDAO : public subDBDAO {
public:
    std::string floor_name;
    double bdb = 0.0;
    double hdb = 0.0;
    double t = 0.0;
    double th = 0.0;
    double bdbh = 0.0;
    double hh = 0.0;
    double psm_s = 0.0;
    double reh = 0.0;
    double reh_h = 0.0;
    int is_near_tbhd = 0;
    double sl = 0.0;
    double s = 0.0;
    double eta2 = 0.0;
    double tc1 = 0.0;
    double tc2 = 0.0;

    Tyk_Tank_S20_FloorDAO() { name = ""; }
    QEM_RECORD(Tyk_Tank_S20_FloorDAO)
};

QEM_MAPPER(Tyk_Tank_S20_FloorMapper, Tyk_Tank_S20_FloorDAO, subDBMapper)

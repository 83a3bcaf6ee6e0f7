// One set of S20 parameters, under the name held in the inherited name.
#pragma once

#include "Export.h"
#include "Record.h"

class QEM_API Tyk_Tank_S20_ParamDAO : public subDBDAO {
public:
    double hdb = 0.0;
    double homo_dens = 0.0;
    double non_homo_dens = 0.0;
    double sg = 0.0;
    double perm_homo = 0.0;
    double perm_non_homo = 0.0;
    int is_steel = 0;

    Tyk_Tank_S20_ParamDAO() { name = ""; }
    QEM_RECORD(Tyk_Tank_S20_ParamDAO)
};

QEM_MAPPER(Tyk_Tank_S20_ParamMapper, Tyk_Tank_S20_ParamDAO, subDBMapper)

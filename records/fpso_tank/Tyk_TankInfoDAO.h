// One row per tank: name, corrosion and test type, creation type code, aft and fore ends as frame
// number plus offset.
#pragma once

#include "Export.h"
#include "Record.h"

class QEM_API Tyk_TankInfoDAO : public subDBDAO {
public:
    int aft_frame = 0;
    double aft_offsetx = 0.0;
    int corrosion_type = 0;
    int create_type = 0;
    int fore_frame = 0;
    double fore_offsetx = 0.0;
    int test_type = 0;

    Tyk_TankInfoDAO() { name = ""; }
    QEM_RECORD(Tyk_TankInfoDAO)
};

QEM_MAPPER(Tyk_TankInfoMapper, Tyk_TankInfoDAO, subDBMapper)

// Oil-tanker values of one tank.
#pragma once

#include "Export.h"
#include "Record.h"

// Mixes int and double fields: bectbhd, bebaltk and bwe hold whole numbers, so a fraction assigned
// to one of them loses its decimals.
class QEM_API Tyk_Tank_OtInfoDAO : public subDBDAO {
public:
    int tankID = 0;
    double ltk = 0.0;
    int bectbhd = 0;
    double btk = 0.0;
    double btk_mid = 0.0;
    double ldk = 0.0;
    double bdk = 0.0;
    double lib = 0.0;
    double bib = 0.0;
    double lfs = 0.0;
    double btop = 0.0;
    int bebaltk = 0;
    int bwe = 0;

    QEM_RECORD(Tyk_Tank_OtInfoDAO)
};

QEM_MAPPER(Tyk_Tank_OtInfoMapper, Tyk_Tank_OtInfoDAO, subDBMapper)

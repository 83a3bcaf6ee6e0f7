// The aft and fore reference sections of one tank with their places.
#pragma once

#include "Export.h"
#include "Record.h"

class QEM_API Tyk_Tank_Reftsec_DetailDAO : public subDBDAO {
public:
    int aft_frame = 0;
    double aft_offsetx = 0.0;
    int aft_tsecID = 0;
    int fore_frame = 0;
    double fore_offsetx = 0.0;
    int fore_tsecID = 0;
    int tankID = 0;

    QEM_RECORD(Tyk_Tank_Reftsec_DetailDAO)
};

QEM_MAPPER(Tyk_Tank_Reftsec_DetailMapper, Tyk_Tank_Reftsec_DetailDAO, subDBMapper)

// Basic values of one tank.
#pragma once

#include "Export.h"
#include "Record.h"

// Starts every field at zero, so a record that was never filled cannot be told from one whose
// values really are 0; a tankID of 0 is therefore no proof that a tank was set.
class QEM_API Tyk_Tank_BaseInfoDAO : public subDBDAO {
public:
    int beconnected = 0;
    int bedss = 0;
    int bwe = 0;
    double hair = 0.0;
    double htk = 0.0;
    double pdrop = 0.0;
    int pipeLowDeck = 0;
    double ppv = 0.0;
    int tankID = 0;
    double v = 0.0;
    double xg_ap = 0.0;
    double yg = 0.0;
    double zc = 0.0;
    double zfd = 0.0;
    double zg = 0.0;
    double ztest = 0.0;
    double ztop = 0.0;

    QEM_RECORD(Tyk_Tank_BaseInfoDAO)
};

QEM_MAPPER(Tyk_Tank_BaseInfoMapper, Tyk_Tank_BaseInfoDAO, subDBMapper)

// Bulk-carrier values of one tank.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>

// The hc_ fields mix whole and fractional positions, so check the type before assigning to one.
class QEM_API Tyk_Tank_BcInfoDAO : public subDBDAO {
public:
    double bh = 0.0;
    double bib = 0.0;
    double btop = 0.0;
    double hc_aft_offsetx = 0.0;
    double hc_fore_offsetx = 0.0;
    double hc_h = 0.0;
    double hc_mblk = 0.0;
    // This and hc_xf_fr are ints, while the hc_ offsets are doubles. A fraction stored here is
    // cut: 12.7 becomes 12.
    int hc_xa_fr = 0;
    int hc_xf_fr = 0;
    double hc_y = 0.0;
    double hc_zh = 0.0;
    double hdb = 0.0;
    double hhpl = 0.0;
    double lfs = 0.0;
    double lh = 0.0;
    double lib = 0.0;
    int tankID = 0;
    double theth = 0.0;
    double vts = 0.0;

    QEM_RECORD(Tyk_Tank_BcInfoDAO)
    static ResultMsg FindByTankID(int tankID, std::list<Tyk_Tank_BcInfoDAO*>& out);
};

QEM_MAPPER(Tyk_Tank_BcInfoMapper, Tyk_Tank_BcInfoDAO, subDBMapper)

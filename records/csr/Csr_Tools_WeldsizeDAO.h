// Weld-size check of one joint.
#pragma once

#include "Export.h"
#include "Record.h"

// Holds the inputs and results of one weld check as plain data. It derives straight from subDBDAO
// and has neither a section id nor a finder, so callers reach it by other means than its owner.
class QEM_API Csr_Tools_WeldsizeDAO : public subDBDAO {
public:
    int area = 0;
    int bevelling = 0;
    double hw = 0.0;
    int is_sdb = 0;
    double k = 0.0;
    double l_leg_offer = 0.0;
    double l_weld = 0.0;
    double l_weld_all = 0.0;
    double lw = 0.0;
    int materialID = 0;
    // Kept apart from reh_weld, and stored in the row beside materialID.
    double reh = 0.0;
    double reh_weld = 0.0;
    double s = 0.0;
    double s_ctr = 0.0;
    int space_type = 0;
    int sturture_type = 0;
    double t_throat_offer = 0.0;
    double tas_built = 0.0;
    double tas_built_att = 0.0;
    double tgr_req = 0.0;
    double weld = 0.0;
    int weld_type = 0;
    int with_in_3m = 0;

    Csr_Tools_WeldsizeDAO() { name = ""; }
    QEM_RECORD(Csr_Tools_WeldsizeDAO)
};

QEM_MAPPER(Csr_Tools_WeldsizeMapper, Csr_Tools_WeldsizeDAO, subDBMapper)

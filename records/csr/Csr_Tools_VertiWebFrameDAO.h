// Check data of a vertical web frame of a section (CSectionID_2).
#pragma once

#include "Export.h"
#include "Record.h"
#include "SectionChildDAO.h"

#include <list>
#include <string>

// Stores one vertical web frame check in a single row, including up to three sets of section
// dimensions, and finds the rows of a section. The sets are separate members and not an array, so
// code that treats them alike has to name each one.
class QEM_API Csr_Tools_VertiWebFrameDAO : public SectionChildDAO {
public:
    // The first set has no number: bf, hw, tw and tf go with bf2 and bf3, hw2 and hw3, and so on.
    double bf = 0.0;
    double bf2 = 0.0;
    double bf3 = 0.0;
    double fr_mid_tk = 0.0;
    double hl = 0.0;
    double hu = 0.0;
    double hw = 0.0;
    double hw2 = 0.0;
    double hw3 = 0.0;
    double hw_eff_low = 0.0;
    double hw_eff_up = 0.0;
    double k1 = 0.0;
    double k2 = 0.0;
    double l_bdg_vw = 0.0;
    double l_bdg_vw_ct = 0.0;
    double l_vw = 0.0;
    double l_vw_ct = 0.0;
    int materialID_Low = 0;
    int materialID_Up = 0;
    double phiw1 = 0.0;
    double phiw2 = 0.0;
    double phiw3 = 0.0;
    double s = 0.0;
    int sectionID = 0;
    double t_att_ca1 = 0.0;
    double t_att_ca2 = 0.0;
    // t_ca_1 and tca1 are different members, so the underscore matters.
    double t_ca_1 = 0.0;
    double t_ca_2 = 0.0;
    // The third set breaks the naming pattern: t_cal_3, tattachca3 and tcaf3 follow t_ca_2,
    // t_att_ca2 and tca2f.
    double t_cal_3 = 0.0;
    double tattachca3 = 0.0;
    double tca1 = 0.0;
    double tca1f = 0.0;
    double tca2 = 0.0;
    double tca2f = 0.0;
    double tca3 = 0.0;
    double tcaf3 = 0.0;
    double tf = 0.0;
    double tf2 = 0.0;
    double tf3 = 0.0;
    double tw = 0.0;
    double tw2 = 0.0;
    double tw3 = 0.0;
    double x_mid = 0.0;
    double yield_l = 0.0;
    double yield_u = 0.0;
    double z_mid_vw = 0.0;
    double z_mid_vw_bdg = 0.0;

    QEM_RECORD(Csr_Tools_VertiWebFrameDAO)
    static ResultMsg FindBySectionID(int sectionID, std::list<Csr_Tools_VertiWebFrameDAO*>& out);
};

QEM_MAPPER(Csr_Tools_VertiWebFrameMapper, Csr_Tools_VertiWebFrameDAO, subDBMapper)

// Check data of a side transverse of a section (CSectionID_2).
#pragma once

#include "Export.h"
#include "Record.h"
#include "SectionChildDAO.h"

#include <list>
#include <string>

// Stores one side transverse check, with separate members for the lower and upper parts. Material,
// k and hw_eff come as such pairs, while the tca values also have a middle one.
class QEM_API Csr_Tools_SideTransversesDAO : public SectionChildDAO {
public:
    double fr_mid_tk = 0.0;
    double hl = 0.0;
    double hu = 0.0;
    double hw_eff_low = 0.0;
    double hw_eff_up = 0.0;
    double k_low = 0.0;
    double k_up = 0.0;
    double l_bdg_st = 0.0;
    double l_bdg_st_ct = 0.0;
    double l_st = 0.0;
    double l_st_ct = 0.0;
    int materialID_Low = 0;
    int materialID_Up = 0;
    double phiw = 0.0;
    double s = 0.0;
    int sectionID = 0;
    int str = 0;
    // Carries no position suffix, though t_web_offer_low and t_web_offer_mid stand beside it;
    // there is no member named t_web_offer_up.
    double t_web_offer = 0.0;
    double t_web_offer_low = 0.0;
    double t_web_offer_mid = 0.0;
    double tca_low = 0.0;
    double tca_mid = 0.0;
    double tca_up = 0.0;
    double x_mid_tk = 0.0;
    double yeild_up = 0.0;
    double yield_low = 0.0;
    double z_mid_st = 0.0;
    double z_mid_st_bdg = 0.0;

    QEM_RECORD(Csr_Tools_SideTransversesDAO)
    static ResultMsg FindBySectionID(int sectionID, std::list<Csr_Tools_SideTransversesDAO*>& out);
};

QEM_MAPPER(Csr_Tools_SideTransversesMapper, Csr_Tools_SideTransversesDAO, subDBMapper)

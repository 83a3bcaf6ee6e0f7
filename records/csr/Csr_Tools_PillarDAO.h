// Check data of a pillar of a section (CSectionID_2).
#pragma once

#include "Export.h"
#include "Record.h"
#include "SectionChildDAO.h"

#include <list>
#include <string>

// Holds the geometry, thickness, support and tank values of one pillar check, along with the id of
// the section that owns it. The members are public and independent, so callers that change one
// have to update the related ones themselves.
class QEM_API Csr_Tools_PillarDAO : public SectionChildDAO {
public:
    double b_a_sup = 0.0;
    double b_f = 0.0;
    double b_f2 = 0.0;
    double b_f3 = 0.0;
    double bk = 0.0;
    int blowstool_structure = 0;
    double by = 0.0;
    double bz = 0.0;
    int cross_type = 0;
    double d_wt = 0.0;
    int iFix = 0;
    double l_a_sup = 0.0;
    double l_pill = 0.0;
    int materialID = 0;
    std::string ruletype;
    // Text, whereas cross_type and iFix are integers.
    std::string s_fixedtype;
    int sectionID = 0;
    double t_f2_net50 = 0.0;
    double t_f3_net50 = 0.0;
    double t_f_net50 = 0.0;
    double t_w_net50 = 0.0;
    // tank1 is stored beside tank1ID, and tank2 beside tank2ID; nothing in the class keeps text
    // and id in step.
    std::string tank1;
    int tank1ID = 0;
    std::string tank2;
    int tank2ID = 0;
    double tca_flg = 0.0;
    double tca_web = 0.0;
    double w_pill_upr = 0.0;
    double x_offet = 0.0;
    double yield = 0.0;

    QEM_RECORD(Csr_Tools_PillarDAO)
    static ResultMsg FindBySectionID(int sectionID, std::list<Csr_Tools_PillarDAO*>& out);
};

QEM_MAPPER(Csr_Tools_PillarMapper, Csr_Tools_PillarDAO, subDBMapper)

// Check data of a cross tie of a section (CSectionID_2).
#pragma once

#include "Export.h"
#include "Record.h"
#include "SectionChildDAO.h"

#include <list>
#include <string>

// A child record of a section, linked by id and not by pointer. It has no constructor of its own,
// so the inherited name keeps its base value, and that name has no column in this table.
class QEM_API Csr_Tools_CrossTieDAO : public SectionChildDAO {
public:
    double b_f = 0.0;
    double b_f2 = 0.0;
    double b_f3 = 0.0;
    int cross_type = 0;
    double d_wt = 0.0;
    double fr_mid_tk = 0.0;
    double k = 0.0;
    double l_pill = 0.0;
    int materialID = 0;
    double s = 0.0;
    // Starts at 0 and must be set to the owning section's id before saving, or FindBySectionID
    // will not return the record for that section.
    int sectionID = 0;
    double t_f2_net50 = 0.0;
    double t_f3_net50 = 0.0;
    double t_f_net50 = 0.0;
    double t_w_net50 = 0.0;
    int tankpos = 0;
    double tca_flg = 0.0;
    double tca_web = 0.0;
    double x_mid = 0.0;
    double y_ex_point = 0.0;
    double yield = 0.0;
    double z_mid_ct = 0.0;

    QEM_RECORD(Csr_Tools_CrossTieDAO)
    static ResultMsg FindBySectionID(int sectionID, std::list<Csr_Tools_CrossTieDAO*>& out);
};

QEM_MAPPER(Csr_Tools_CrossTieMapper, Csr_Tools_CrossTieDAO, subDBMapper)

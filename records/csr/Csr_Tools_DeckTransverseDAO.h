// Check data of a deck transverse of a section (CSectionID_2).
#pragma once

#include "Export.h"
#include "Record.h"
#include "SectionChildDAO.h"

#include <list>
#include <string>

// Holds one stored check row as plain members and finds rows by the section that owns them.
// QEM_RECORD and QEM_MAPPER tie the class to the record framework and its mapper. Deriving from
// SectionChildDAO lets code that works on a section reach this record through the base,
// delAllBySectionID included.
class QEM_API Csr_Tools_DeckTransverseDAO : public SectionChildDAO {
public:
    double b_tk = 0.0;
    double bf = 0.0;
    double fr_mid_tk = 0.0;
    double hw = 0.0;
    double hw_eff = 0.0;
    double k = 0.0;
    double l_bdg_dt = 0.0;
    double l_shr_dt = 0.0;
    int materialID = 0;
    int neartbhd = 0;
    double phiw = 0.0;
    double s = 0.0;
    // Record id of the owning section, and the value FindBySectionID selects by.
    int sectionID = 0;
    double t_ca_1 = 0.0;
    double t_ca_2 = 0.0;
    double t_ca_web = 0.0;
    int tankpos = 0;
    double tf = 0.0;
    double tw = 0.0;
    int upper = 0;
    double x_mid = 0.0;
    double y_mid = 0.0;
    double y_toe_1 = 0.0;
    double yield = 0.0;
    double z_mid = 0.0;

    QEM_RECORD(Csr_Tools_DeckTransverseDAO)
    static ResultMsg FindBySectionID(int sectionID, std::list<Csr_Tools_DeckTransverseDAO*>& out);
};

QEM_MAPPER(Csr_Tools_DeckTransverseMapper, Csr_Tools_DeckTransverseDAO, subDBMapper)

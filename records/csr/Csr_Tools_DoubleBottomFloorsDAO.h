// Check data of a double-bottom floor of a section (CSectionID_2).
#pragma once

#include "Export.h"
#include "Record.h"
#include "SectionChildDAO.h"

#include <list>
#include <string>

// Stores the check values of one floor and the id of the section it belongs to. Rows come back
// through the static FindBySectionID, which needs no existing object, and the base class
// SectionChildDAO gives section-level code a common handle on this and the other section records.
class QEM_API Csr_Tools_DoubleBottomFloorsDAO : public SectionChildDAO {
public:
    double fr_mid = 0.0;
    double hw_eff = 0.0;
    double k = 0.0;
    double l_shr = 0.0;
    int materialID = 0;
    double phiw = 0.0;
    double s = 0.0;
    int sectionID = 0;
    double shr_i = 0.0;
    double t_ca = 0.0;
    double t_offer = 0.0;
    // Spelt tankPos here, but tankpos in the deck transverse and horizontal stringer records.
    int tankPos = 0;
    double x_mid = 0.0;
    double y_mid_span = 0.0;
    double yi = 0.0;
    double yield = 0.0;

    Csr_Tools_DoubleBottomFloorsDAO();
    QEM_RECORD(Csr_Tools_DoubleBottomFloorsDAO)
    static ResultMsg FindBySectionID(int sectionID,
                                     std::list<Csr_Tools_DoubleBottomFloorsDAO*>& out);
};

QEM_MAPPER(Csr_Tools_DoubleBottomFloorsMapper, Csr_Tools_DoubleBottomFloorsDAO, subDBMapper)

// Check data of a double-bottom girder of a section (CSectionID_2).
#pragma once

#include "Export.h"
#include "Record.h"
#include "SectionChildDAO.h"

#include <list>
#include <string>

// Stores the check values of one girder together with its section id. Unlike the floor record it
// has a single position value, y, and no spacing, span or tank position members.
class QEM_API Csr_Tools_DoubleBottomGirdersDAO : public SectionChildDAO {
public:
    double hw_eff = 0.0;
    double k = 0.0;
    int leban = 0;
    int materialID = 0;
    double phiw = 0.0;
    // Selects the rows in FindBySectionID; 0 until it is set or loaded.
    int sectionID = 0;
    double t_ca = 0.0;
    double t_offer = 0.0;
    double y = 0.0;
    double yield = 0.0;

    Csr_Tools_DoubleBottomGirdersDAO();
    QEM_RECORD(Csr_Tools_DoubleBottomGirdersDAO)
    static ResultMsg FindBySectionID(int sectionID,
                                     std::list<Csr_Tools_DoubleBottomGirdersDAO*>& out);
};

QEM_MAPPER(Csr_Tools_DoubleBottomGirdersMapper, Csr_Tools_DoubleBottomGirdersDAO, subDBMapper)

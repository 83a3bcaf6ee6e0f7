// The slamming-check data of one primary supporting member of a section.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>
#include <string>

// Flat record whose sectionID links it to a section and lets the static FindBySectionID gather
// that section's records in a list.
class QEM_API Fpso_Psm_SlammingDAO : public subDBDAO {
public:
    int material = 0;
    double s = 0.0;
    double beff = 0.0;
    int dimension = 0;
    double distance_2_shear_end = 0.0;
    double lcp_x = 0.0;
    double lshr = 0.0;
    double phiw = 0.0;
    double reh = 0.0;
    std::string ruletype;
    // Starts at 1, so a record left unset counts as part of section 1.
    int sectionID = 1;
    double ss = 0.0;
    int tank_attach = 0;
    int tank_psm = 0;
    double tca_flange = 0.0;
    double tca_web = 0.0;
    double tcp = 0.0;
    double tp = 0.0;

    // name is inherited, so it is set here and not by a default beside the fields.
    Fpso_Psm_SlammingDAO() { name = ""; }
    QEM_RECORD(Fpso_Psm_SlammingDAO)
    static ResultMsg FindBySectionID(int sectionID, std::list<Fpso_Psm_SlammingDAO*>& out);
};

QEM_MAPPER(Fpso_Psm_SlammingMapper, Fpso_Psm_SlammingDAO, subDBMapper)

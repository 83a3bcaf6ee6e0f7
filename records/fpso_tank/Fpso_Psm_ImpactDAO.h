// The impact-check data of one primary supporting member of a section.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>
#include <string>

// Holds the impact-check values of a member as one flat record, tied to its section by sectionID.
// FindBySectionID is static, so a caller needs no record in hand to collect those of a section in
// out.
class QEM_API Fpso_Psm_ImpactDAO : public subDBDAO {
public:
    int material = 0;
    double s = 0.0;
    double alpha_wl = 0.0;
    double beff = 0.0;
    int dimension = 0;
    double gamma_wl = 0.0;
    double lbdg = 0.0;
    double lcp_x = 0.0;
    double lcp_y = 0.0;
    double lcp_z = 0.0;
    double lshr = 0.0;
    double phiw = 0.0;
    double reh = 0.0;
    std::string ruletype;
    // A new record belongs to section 1, not 0, until the caller sets it.
    int sectionID = 1;
    double sigma_crb = 0.0;
    int tank_attach = 0;
    int tank_psm = 0;
    double tca_flange = 0.0;
    double tca_web = 0.0;
    double tcp = 0.0;
    double tp = 0.0;
    double web_angle = 0.0;

    Fpso_Psm_ImpactDAO() { name = ""; }
    QEM_RECORD(Fpso_Psm_ImpactDAO)
    static ResultMsg FindBySectionID(int sectionID, std::list<Fpso_Psm_ImpactDAO*>& out);
};

QEM_MAPPER(Fpso_Psm_ImpactMapper, Fpso_Psm_ImpactDAO, subDBMapper)

// The yield-check data of one plate of a primary supporting member of a section, inner and outer
// side apart.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>
#include <string>

// Values that differ by side are kept as _in and _out pairs, such as beff_in and beff_out, while
// shared ones such as t and reh appear once. A caller must fill both halves of a pair, as an
// untouched half stays 0.
class QEM_API Fpso_Psm_Yield_PlateDAO : public subDBDAO {
public:
    double h = 0.0;
    int material = 0;
    double s = 0.0;
    double t = 0.0;
    int tank_out = 0;
    double beff_in = 0.0;
    double beff_out = 0.0;
    int dimension = 0;
    double lbdg = 0.0;
    double lcp_x_in = 0.0;
    double lcp_x_out = 0.0;
    double lcp_y_in = 0.0;
    double lcp_y_out = 0.0;
    double lcp_z_in = 0.0;
    double lcp_z_out = 0.0;
    double lshr = 0.0;
    double phiw = 0.0;
    double reh = 0.0;
    std::string ruletype;
    // The other ints here start at 0; this one starts at section 1.
    int sectionID = 1;
    int tank_between = 0;
    int tank_in = 0;
    double tca_web = 0.0;
    double tcp_in = 0.0;
    double tcp_out = 0.0;
    double tp_in = 0.0;
    double tp_out = 0.0;

    Fpso_Psm_Yield_PlateDAO() { name = ""; }
    QEM_RECORD(Fpso_Psm_Yield_PlateDAO)
    static ResultMsg FindBySectionID(int sectionID, std::list<Fpso_Psm_Yield_PlateDAO*>& out);
};

QEM_MAPPER(Fpso_Psm_Yield_PlateMapper, Fpso_Psm_Yield_PlateDAO, subDBMapper)

// Input of the sloshing check of a primary supporting member, owned by a
// section (COwnerType_6 0) or a transverse bulkhead (1); CSectionID_2 holds
// the owner's record id.
#pragma once

#include "Record.h"
#include "PsmOwner.h"
#include "SectionChildDAO.h"
#include "Export.h"

#include <list>
#include <string>

// Holds one member's sloshing input as flat numbered fields instead of arrays, so code that
// handles a whole group must name each field. The numbering is not uniform: the ph, plp, ps and pz
// groups run from 0 to 3, the sh, slbdg, ss and sz groups from 0 to 2, and the profile and
// stiffener text groups from 1 to 3.
class QEM_API Csr_PsmSloshingDAO : public SectionChildDAO {
public:
    int fbdg = 0;
    double l_trip = 0.0;
    int materialID_Plate = 0;
    int materialID_Stiff = 0;
    int materialid_Trip = 0;
    // Decides how sectionID is read; left at 0, the record belongs to a section.
    int ownerType = 0;
    double ph0 = 0.0;
    double ph1 = 0.0;
    double ph2 = 0.0;
    double ph3 = 0.0;
    double plate_k = 0.0;
    double plate_yield = 0.0;
    double plp0 = 0.0;
    double plp1 = 0.0;
    double plp2 = 0.0;
    double plp3 = 0.0;
    // This group counts from 1, so its numbers cannot be used directly as zero-based loop indexes.
    int profileID1 = 0;
    int profileID2 = 0;
    int profileID3 = 0;
    int profileID_Trip = 0;
    double ps0 = 0.0;
    double ps1 = 0.0;
    double ps2 = 0.0;
    double ps3 = 0.0;
    int pslosh_index = 0;
    double psloshmax = 0.0;
    double psm_web_height = 0.0;
    double psm_web_thick = 0.0;
    double pz0 = 0.0;
    double pz1 = 0.0;
    double pz2 = 0.0;
    double pz3 = 0.0;
    double s_trip = 0.0;
    // Section and bulkhead ids share this field, so equal values under different owner types mean
    // different owners.
    int sectionID = 0;
    double sgrd = 0.0;
    double sh0 = 0.0;
    double sh1 = 0.0;
    double sh2 = 0.0;
    double slbdg0 = 0.0;
    double slbdg1 = 0.0;
    double slbdg2 = 0.0;
    double ss0 = 0.0;
    double ss1 = 0.0;
    double ss2 = 0.0;
    std::string stf1paravalue;
    std::string stf2paravalue;
    std::string stf3paravalue;
    std::string stfdimension1;
    std::string stfdimension2;
    std::string stfdimension3;
    double stiff_k = 0.0;
    double stiff_yield = 0.0;
    double swf = 0.0;
    double sz0 = 0.0;
    double sz1 = 0.0;
    double sz2 = 0.0;
    // A reference separate from the owner in sectionID. The tank's name is held next to it as text
    // and does not follow a change of this id.
    int tankID = 0;
    std::string tankName;
    double tca = 0.0;
    double trip_h = 0.0;
    double trip_k = 0.0;
    double trip_yield = 0.0;
    std::string tripdimension;
    std::string tripparavalue;
    int web_stiff_type = 0;

    // Runs after the member initialisers, so its assignments win over the defaults above.
    Csr_PsmSloshingDAO();
    QEM_RECORD(Csr_PsmSloshingDAO)
    QEM_PSM_OWNER_OPERATIONS(Csr_PsmSloshingDAO)
};

QEM_MAPPER(Csr_PsmSloshingMapper, Csr_PsmSloshingDAO, subDBMapper)

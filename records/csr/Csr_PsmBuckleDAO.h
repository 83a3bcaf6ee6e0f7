// Input of the buckling check of a primary supporting member, owned by a
// section (COwnerType_6 0) or a transverse bulkhead (1); CSectionID_2 holds
// the owner's record id.
#pragma once

#include "Record.h"
#include "PsmOwner.h"
#include "SectionChildDAO.h"
#include "Export.h"

#include <list>
#include <string>

// Holds the input values of one check together with the two fields that name its owner. Profiles
// are referred to by id, while their dimensions and parameter values are kept beside them as text,
// so changing an id does not update the text.
class QEM_API Csr_PsmBuckleDAO : public SectionChildDAO {
public:
    std::string fdimension_support;
    std::string fdmension;
    int isInhullgirderstress = 0;
    int isinhullgirderstresssupport = 0;
    double l_bdg = 0.0;
    // The default 0 makes a new record section-owned, so a bulkhead's record needs 1 set
    // explicitly.
    int ownerType = 0;
    std::string paravalue_psm;
    std::string paravalue_suppstf;
    std::string paravalue_webstf;
    int profileID_Psm = 0;
    int profileID_Support = 0;
    int profileID_Webstf = 0;
    std::string psmDimension;
    int psm_loca = 0;
    double psm_s = 0.0;
    double psm_tca_flange = 0.0;
    double psm_tca_web = 0.0;
    double psm_tp = 0.0;
    double psm_tp_tca = 0.0;
    double psm_yield = 0.0;
    double psm_yield_flange = 0.0;
    double sbkt = 0.0;
    // Meaningful only together with ownerType: 5 with ownerType 0 is section 5, but 5 with
    // ownerType 1 is transverse bulkhead 5. Selecting by this id alone would mix the two.
    int sectionID = 0;
    double stf_l = 0.0;
    double stf_l_support = 0.0;
    double stf_s = 0.0;
    double stf_s_support = 0.0;
    double stf_tca = 0.0;
    double stf_tca_support = 0.0;
    double stf_yield = 0.0;
    double stf_yield_att = 0.0;
    int stfmode = 0;

    // The body runs after the initialisers above, so a value assigned there replaces the default.
    Csr_PsmBuckleDAO();
    QEM_RECORD(Csr_PsmBuckleDAO)
    QEM_PSM_OWNER_OPERATIONS(Csr_PsmBuckleDAO)
};

QEM_MAPPER(Csr_PsmBuckleMapper, Csr_PsmBuckleDAO, subDBMapper)

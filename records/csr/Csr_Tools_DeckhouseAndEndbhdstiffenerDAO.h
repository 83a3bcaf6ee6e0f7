// Scantling check of a deckhouse or end-bulkhead stiffener.
#pragma once

#include "Export.h"
#include "Record.h"

// Carries the inputs and the outcome of one stiffener check as plain data, with no owner id and no
// finder of its own. Its numbers start at zero through the member initialisers, and the
// constructor sets the inherited name.
class QEM_API Csr_Tools_DeckhouseAndEndbhdstiffenerDAO : public subDBDAO {
public:
    double angle = 0.0;
    double b1 = 0.0;
    double b1ship = 0.0;
    int bhdloca = 0;
    int bhdtype = 0;
    double bp = 0.0;
    std::string dimension;
    int exposedcasing = 0;
    // A stored outcome: changing zgr or zgr_req does not update it.
    int ispassed = 0;
    double k = 0.0;
    double lfull = 0.0;
    int materialID = 0;
    double pa = 0.0;
    std::string paravalue;
    int profileID = 0;
    double reh = 0.0;
    double s = 0.0;
    double tp = 0.0;
    double x = 0.0;
    double z = 0.0;
    double zgr = 0.0;
    double zgr_req = 0.0;

    Csr_Tools_DeckhouseAndEndbhdstiffenerDAO() { name = ""; }
    QEM_RECORD(Csr_Tools_DeckhouseAndEndbhdstiffenerDAO)
};

QEM_MAPPER(Csr_Tools_DeckhouseAndEndbhdstiffenerMapper, Csr_Tools_DeckhouseAndEndbhdstiffenerDAO, subDBMapper)

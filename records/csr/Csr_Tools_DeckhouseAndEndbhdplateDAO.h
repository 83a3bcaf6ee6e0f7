// Scantling check of a deckhouse or end-bulkhead plate.
#pragma once

#include "Export.h"
#include "Record.h"

// Carries the input values and the outcome of one plate check as plain data. It derives straight
// from subDBDAO and has no section id, so it is not selected by owner as the section records are.
class QEM_API Csr_Tools_DeckhouseAndEndbhdplateDAO : public subDBDAO {
public:
    double b1 = 0.0;
    double b1ship = 0.0;
    int bhdloca = 0;
    int bhdtype = 0;
    int exposedcasing = 0;
    // Stored as data like t and t_req; the class does not compare the two itself, so a changed
    // thickness leaves this value as it was.
    int ispassed = 0;
    double k = 0.0;
    int materialID = 0;
    double pa = 0.0;
    double reh = 0.0;
    double s = 0.0;
    double t = 0.0;
    double t_req = 0.0;
    double x = 0.0;
    double z = 0.0;

    Csr_Tools_DeckhouseAndEndbhdplateDAO() { name = ""; }
    QEM_RECORD(Csr_Tools_DeckhouseAndEndbhdplateDAO)
};

QEM_MAPPER(Csr_Tools_DeckhouseAndEndbhdplateMapper, Csr_Tools_DeckhouseAndEndbhdplateDAO, subDBMapper)

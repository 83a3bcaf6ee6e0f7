// Scantling check of a bulwark plate.
#pragma once

#include "Export.h"
#include "Record.h"

// Stores t and t_req as separate numbers beside ispassed; assigning one does not update the
// others.
class QEM_API Csr_Tools_BulwarkplateDAO : public subDBDAO {
public:
    double h_blwk = 0.0;
    int ispassed = 0;
    double k = 0.0;
    int materialID = 0;
    double reh = 0.0;
    double s = 0.0;
    double t = 0.0;
    double t_req = 0.0;
    int tier = 0;

    // Empties the inherited name, which is a stored column here, so an unnamed record is saved
    // with blank text.
    Csr_Tools_BulwarkplateDAO() { name = ""; }
    QEM_RECORD(Csr_Tools_BulwarkplateDAO)
};

QEM_MAPPER(Csr_Tools_BulwarkplateMapper, Csr_Tools_BulwarkplateDAO, subDBMapper)

// Scantling check of a bulwark stay.
#pragma once

#include "Export.h"
#include "Record.h"

// The profile appears both as an id and as the texts dimension and paravalue; a caller that picks
// another profile has to set all of them.
class QEM_API Csr_Tools_BulwarkstayDAO : public subDBDAO {
public:
    double bp = 0.0;
    int bulwarkplate2sheerstrake = 0;
    std::string dimension;
    int flangeconnectDeck = 0;
    double h_blwk = 0.0;
    int ispassed = 0;
    std::string paravalue;
    int profileID = 0;
    double s_stay = 0.0;
    double tp = 0.0;
    double zgr = 0.0;
    double zgr_req = 0.0;

    // A new stay starts without a name, whatever the base constructor assigned.
    Csr_Tools_BulwarkstayDAO() { name = ""; }
    QEM_RECORD(Csr_Tools_BulwarkstayDAO)
};

QEM_MAPPER(Csr_Tools_BulwarkstayMapper, Csr_Tools_BulwarkstayDAO, subDBMapper)

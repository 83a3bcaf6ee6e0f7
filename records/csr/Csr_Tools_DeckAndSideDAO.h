// Scantling check of deck and side plating.
#pragma once

#include "Export.h"
#include "Record.h"

// t_offer, t_req and ispassed are stored independently, so a new t_offer leaves the earlier
// verdict in place until it is set again.
class QEM_API Csr_Tools_DeckAndSideDAO : public subDBDAO {
public:
    int ispassed = 0;
    double k = 0.0;
    int materialID = 0;
    double reh = 0.0;
    double s = 0.0;
    int sheating = 0;
    int strutype = 0;
    double t_offer = 0.0;
    double t_req = 0.0;
    int tier = 0;

    // Clears the inherited name, so new records start blank in the name column.
    Csr_Tools_DeckAndSideDAO() { name = ""; }
    QEM_RECORD(Csr_Tools_DeckAndSideDAO)
};

QEM_MAPPER(Csr_Tools_DeckAndSideMapper, Csr_Tools_DeckAndSideDAO, subDBMapper)

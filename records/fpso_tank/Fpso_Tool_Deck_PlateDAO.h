// One row per deck plate.
#pragma once

#include "Export.h"
#include "Record.h"

// Plain value record for a deck plate; dry_space and longi_pos are stored as ints beside the real
// values sb, s and t.
class QEM_API Fpso_Tool_Deck_PlateDAO : public subDBDAO {
public:
    double sb = 0.0;
    int dry_space = 0;
    int longi_pos = 0;
    int material = 0;
    int n = 0;
    double s = 0.0;
    double t = 0.0;

    Fpso_Tool_Deck_PlateDAO() { name = ""; }
    QEM_RECORD(Fpso_Tool_Deck_PlateDAO)
};

QEM_MAPPER(Fpso_Tool_Deck_PlateMapper, Fpso_Tool_Deck_PlateDAO, subDBMapper)

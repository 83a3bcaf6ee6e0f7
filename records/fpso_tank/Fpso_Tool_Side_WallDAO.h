// One row per side wall plate.
#pragma once

#include "Export.h"
#include "Record.h"

// Plain value record for a side wall, with t_offer as in the end-enclosed plate and longi_pos as
// in the deck plate.
class QEM_API Fpso_Tool_Side_WallDAO : public subDBDAO {
public:
    double sb = 0.0;
    double t_offer = 0.0;
    double l = 0.0;
    int longi_pos = 0;
    int material = 0;
    double s = 0.0;

    Fpso_Tool_Side_WallDAO() { name = ""; }
    QEM_RECORD(Fpso_Tool_Side_WallDAO)
};

QEM_MAPPER(Fpso_Tool_Side_WallMapper, Fpso_Tool_Side_WallDAO, subDBMapper)

// One row per deck strong beam.
#pragma once

#include "Export.h"
#include "Record.h"

// Has the same fields as the girder record, but with s instead of b. n and n_load are independent
// ints, both 0 at the start.
class QEM_API Fpso_Tool_Deck_Strong_BeamDAO : public subDBDAO {
public:
    double s = 0.0;
    double a = 0.0;
    double beff = 0.0;
    int dimension = 0;
    double l = 0.0;
    int material = 0;
    int n = 0;
    int n_load = 0;
    double p = 0.0;
    double tp = 0.0;

    Fpso_Tool_Deck_Strong_BeamDAO() { name = ""; }
    QEM_RECORD(Fpso_Tool_Deck_Strong_BeamDAO)
};

QEM_MAPPER(Fpso_Tool_Deck_Strong_BeamMapper, Fpso_Tool_Deck_Strong_BeamDAO, subDBMapper)

// One row per deck stiffener or deck beam.
#pragma once

#include "Export.h"
#include "Record.h"

// One layout serves both stiffeners and beams, and it has no field for the kind, so a reader must
// know from elsewhere which one a row describes.
class QEM_API Fpso_Tool_Deck_Stiffener_BeamDAO : public subDBDAO {
public:
    double beff = 0.0;
    int dimension = 0;
    double l = 0.0;
    int material = 0;
    int n = 0;
    double s = 0.0;
    double tp = 0.0;

    Fpso_Tool_Deck_Stiffener_BeamDAO() { name = ""; }
    QEM_RECORD(Fpso_Tool_Deck_Stiffener_BeamDAO)
};

QEM_MAPPER(Fpso_Tool_Deck_Stiffener_BeamMapper, Fpso_Tool_Deck_Stiffener_BeamDAO, subDBMapper)

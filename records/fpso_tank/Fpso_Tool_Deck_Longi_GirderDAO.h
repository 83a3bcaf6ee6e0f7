// One row per deck longitudinal girder.
#pragma once

#include "Export.h"
#include "Record.h"

// Plain value record for a girder, without a section id or a finder by section.
class QEM_API Fpso_Tool_Deck_Longi_GirderDAO : public subDBDAO {
public:
    double a = 0.0;
    double b = 0.0;
    double beff = 0.0;
    // An int beside real-valued fields, so a fractional value assigned here loses its fraction.
    int dimension = 0;
    double l = 0.0;
    int material = 0;
    int n = 0;
    int n_load = 0;
    double p = 0.0;
    double tp = 0.0;

    Fpso_Tool_Deck_Longi_GirderDAO() { name = ""; }
    QEM_RECORD(Fpso_Tool_Deck_Longi_GirderDAO)
};

QEM_MAPPER(Fpso_Tool_Deck_Longi_GirderMapper, Fpso_Tool_Deck_Longi_GirderDAO, subDBMapper)

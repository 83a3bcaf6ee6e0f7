// One row per engine casing stiffener.
#pragma once

#include "Export.h"
#include "Record.h"

// Plain value record like that of the deck stiffener, but with longi_pos and without n, so the two
// can't stand in for each other.
class QEM_API Fpso_Tool_Engine_Casing_StiffenerDAO : public subDBDAO {
public:
    double beff = 0.0;
    int dimension = 0;
    double l = 0.0;
    int longi_pos = 0;
    int material = 0;
    double s = 0.0;
    double tp = 0.0;

    Fpso_Tool_Engine_Casing_StiffenerDAO() { name = ""; }
    QEM_RECORD(Fpso_Tool_Engine_Casing_StiffenerDAO)
};

QEM_MAPPER(Fpso_Tool_Engine_Casing_StiffenerMapper, Fpso_Tool_Engine_Casing_StiffenerDAO, subDBMapper)

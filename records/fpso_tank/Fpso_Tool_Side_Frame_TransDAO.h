// One row per transverse side frame.
#pragma once

#include "Export.h"
#include "Record.h"

// Plain value record for a transverse frame, where the int pos takes the place of the longitudinal
// record's hb, type and x.
class QEM_API Fpso_Tool_Side_Frame_TransDAO : public subDBDAO {
public:
    double beff = 0.0;
    int dimension = 0;
    double l = 0.0;
    int material = 0;
    int pos = 0;
    double s = 0.0;
    double tp = 0.0;

    Fpso_Tool_Side_Frame_TransDAO() { name = ""; }
    QEM_RECORD(Fpso_Tool_Side_Frame_TransDAO)
};

QEM_MAPPER(Fpso_Tool_Side_Frame_TransMapper, Fpso_Tool_Side_Frame_TransDAO, subDBMapper)

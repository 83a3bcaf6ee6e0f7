// One row per longitudinal side frame.
#pragma once

#include "Export.h"
#include "Record.h"

// Plain value record for a longitudinal frame. type is a bare int, while hb and x are real values,
// and all three are absent from the transverse record.
class QEM_API Fpso_Tool_Side_Frame_LongiDAO : public subDBDAO {
public:
    double hb = 0.0;
    double beff = 0.0;
    int dimension = 0;
    double l = 0.0;
    int material = 0;
    double s = 0.0;
    double tp = 0.0;
    int type = 0;
    double x = 0.0;

    Fpso_Tool_Side_Frame_LongiDAO() { name = ""; }
    QEM_RECORD(Fpso_Tool_Side_Frame_LongiDAO)
};

QEM_MAPPER(Fpso_Tool_Side_Frame_LongiMapper, Fpso_Tool_Side_Frame_LongiDAO, subDBMapper)

// One row per end-enclosed plate.
#pragma once

#include "Export.h"
#include "Record.h"

// Plain value record for a plate. type is a bare int with no enum here to name its values, and 0
// is its starting value.
class QEM_API Fpso_Tool_End_EnclosedDAO : public subDBDAO {
public:
    double b1 = 0.0;
    double b = 0.0;
    double gamma = 0.0;
    int material = 0;
    double s = 0.0;
    double t_offer = 0.0;
    int type = 0;
    double x = 0.0;

    Fpso_Tool_End_EnclosedDAO() { name = ""; }
    QEM_RECORD(Fpso_Tool_End_EnclosedDAO)
};

QEM_MAPPER(Fpso_Tool_End_EnclosedMapper, Fpso_Tool_End_EnclosedDAO, subDBMapper)

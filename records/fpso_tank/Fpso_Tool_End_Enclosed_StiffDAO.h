// One row per end-enclosed stiffener.
#pragma once

#include "Export.h"
#include "Record.h"

// Repeats the plate record's b1, b, gamma, s, type and x, drops t_offer, and adds beff, dimension,
// l and tp. The two classes share no fields through inheritance between them.
class QEM_API Fpso_Tool_End_Enclosed_StiffDAO : public subDBDAO {
public:
    double b1 = 0.0;
    double b = 0.0;
    double beff = 0.0;
    int dimension = 0;
    double gamma = 0.0;
    double l = 0.0;
    int material = 0;
    double s = 0.0;
    double tp = 0.0;
    int type = 0;
    double x = 0.0;

    Fpso_Tool_End_Enclosed_StiffDAO() { name = ""; }
    QEM_RECORD(Fpso_Tool_End_Enclosed_StiffDAO)
};

QEM_MAPPER(Fpso_Tool_End_Enclosed_StiffMapper, Fpso_Tool_End_Enclosed_StiffDAO, subDBMapper)

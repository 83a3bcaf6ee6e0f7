// The top reference point of one tank.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>

// Keeps frame with offsetX and also x_ap as separate stored fields; changing one does not update
// the others, so set them together.
class QEM_API Tyk_Tank_TopRefPointDAO : public subDBDAO {
public:
    int frame = 0;
    double offsetX = 0.0;
    int tankID = 0;
    int x_Type = 0;
    double x_ap = 0.0;
    double y = 0.0;
    double z = 0.0;

    QEM_RECORD(Tyk_Tank_TopRefPointDAO)
    static ResultMsg FindByTankID(int tankID, std::list<Tyk_Tank_TopRefPointDAO*>& out);
};

QEM_MAPPER(Tyk_Tank_TopRefPointMapper, Tyk_Tank_TopRefPointDAO, subDBMapper)

// The property set of a PSMPMA stiffener (CStiffnerID_62 names it): type,
// material, end fixing type, layout direction, web and face dimensions.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>

class QEM_API D2_PSMPMAPropertyDAO : public subDBDAO {
public:
    int appID = 0;
    int endFixType = 0;
    double faceOffset = 0.0;
    double faceThickness = 0.0;
    double faceWidth = 0.0;
    int materailID = 0;
    int stiffLayoutDir = 0;
    int stiffnerID = 0;
    int type = 0;
    double webThickness = 0.0;
    double webWidth = 0.0;

    D2_PSMPMAPropertyDAO();
    QEM_RECORD(D2_PSMPMAPropertyDAO)
    static ResultMsg FindByAppID(int appID, std::list<D2_PSMPMAPropertyDAO*>& out);
    static ResultMsg FindByStiffnerID(int stiffnerID, std::list<D2_PSMPMAPropertyDAO*>& out);
};

QEM_MAPPER(D2_PSMPMAPropertyMapper, D2_PSMPMAPropertyDAO, subDBMapper)

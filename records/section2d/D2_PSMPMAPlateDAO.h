// The properties of a PSMPMA plate: material, web thickness and width;
// CPSMPMAID_62 carries the item's number.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>

class QEM_API D2_PSMPMAPlateDAO : public subDBDAO {
public:
    int appID = 0;
    int materailID = 0;
    int pSMPMAID = 0;
    double webThickness = 0.0;
    double webWidth = 0.0;

    D2_PSMPMAPlateDAO();
    QEM_RECORD(D2_PSMPMAPlateDAO)
    static ResultMsg FindByAppID(int appID, std::list<D2_PSMPMAPlateDAO*>& out);
    static ResultMsg FindByPSMPMAID(int pSMPMAID, std::list<D2_PSMPMAPlateDAO*>& out);
};

QEM_MAPPER(D2_PSMPMAPlateMapper, D2_PSMPMAPlateDAO, subDBMapper)

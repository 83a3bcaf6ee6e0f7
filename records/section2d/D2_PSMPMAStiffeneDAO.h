// The properties of a PSMPMA stiffener ("Stiffene" in class and table):
// material, profile, offset, span and a point; CPSMPMAID_62 carries the item's number.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>

class QEM_API D2_PSMPMAStiffeneDAO : public subDBDAO {
public:
    int appID = 0;
    int materailid = 0;
    double offset = 0.0;
    int pSMPMAID = 0;
    int profileid = 0;
    double span = 0.0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    D2_PSMPMAStiffeneDAO();
    QEM_RECORD(D2_PSMPMAStiffeneDAO)
    static ResultMsg FindByAppID(int appID, std::list<D2_PSMPMAStiffeneDAO*>& out);
    static ResultMsg FindByPSMPMAID(int pSMPMAID, std::list<D2_PSMPMAStiffeneDAO*>& out);
};

QEM_MAPPER(D2_PSMPMAStiffeneMapper, D2_PSMPMAStiffeneDAO, subDBMapper)

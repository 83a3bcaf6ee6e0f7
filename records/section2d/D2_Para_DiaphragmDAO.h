// A parametric diaphragm: x position and selected geometry. It has no
// section finder; diaphragms are reached through their para id.
#pragma once

#include "Export.h"
#include "Record.h"

class QEM_API D2_Para_DiaphragmDAO : public subDBDAO {
public:
    int paraID = 0;
    int sectionID = 0;
    std::string selectedGeomIDs;
    int selectedType = 0;
    double xPos = 0.0;

    QEM_RECORD(D2_Para_DiaphragmDAO)
    static ResultMsg FindByParaID(int paraID, std::list<D2_Para_DiaphragmDAO*>& out);
};

QEM_MAPPER(D2_Para_DiaphragmMapper, D2_Para_DiaphragmDAO, subDBMapper)

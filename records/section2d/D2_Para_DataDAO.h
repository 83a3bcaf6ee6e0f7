// Generic header of a parametric item of a section: its para id, type, flag,
// description and the para ids of its modules (a text kept as given).
#pragma once

#include "Export.h"
#include "Record.h"

class QEM_API D2_Para_DataDAO : public subDBDAO {
public:
    std::string description;
    int flag = 0;
    std::string moduleParaIDs;
    int paraID = 0;
    int sectionID = 0;
    int type = 0;

    QEM_RECORD(D2_Para_DataDAO)
    static ResultMsg FindBySectionID(int sectionID, std::list<D2_Para_DataDAO*>& out);
};

QEM_MAPPER(D2_Para_DataMapper, D2_Para_DataDAO, subDBMapper)

// One additional bulkhead position. Read with FindAll; there is no FindByID.
#pragma once

#include "Record.h"

#include <list>

class BHDAddFrDefTableDAO : public subDBDAO {
public:
    int frameNo = 0;

    BHDAddFrDefTableDAO() { name = ""; }
    QEM_RECORD_CORE(BHDAddFrDefTableDAO)
    static ResultMsg FindAll(std::list<BHDAddFrDefTableDAO*>& out);
};

QEM_MAPPER(BHDAddFrDefTableMapper, BHDAddFrDefTableDAO, subDBMapper)

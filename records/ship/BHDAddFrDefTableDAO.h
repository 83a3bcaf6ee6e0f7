// One additional bulkhead position. Read with FindAll; there is no FindByID.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>

class QEM_API BHDAddFrDefTableDAO : public subDBDAO {
public:
    int frameNo = 0;

    BHDAddFrDefTableDAO() { name = ""; }
    QEM_LIST_RECORD(BHDAddFrDefTableDAO)
};

QEM_MAPPER(BHDAddFrDefTableMapper, BHDAddFrDefTableDAO, subDBMapper)

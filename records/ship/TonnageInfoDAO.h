// Gross and net tonnage. One row per work database; read with FindAll,
// there is no FindByID.
#pragma once

#include "Export.h"
#include "Record.h"

class QEM_API TonnageInfoDAO : public subDBDAO {
public:
    double grossTon = 0.0;
    double netTon = 0.0;

    QEM_SINGLE_ROW_RECORD_CORE(TonnageInfoDAO)
};

QEM_MAPPER(TonnageInfoMapper, TonnageInfoDAO, subDBMapper)

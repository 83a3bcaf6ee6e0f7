// One slot of a corrugation: its index and the dimensions A, B and C.
// Reached through its para id; the finder does not order by index.
#pragma once

#include "Export.h"
#include "Record.h"

class QEM_API D2_CorrugatedSlotDAO : public subDBDAO {
public:
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    int index = 0;
    int paraID = 0;

    QEM_RECORD(D2_CorrugatedSlotDAO)
    static ResultMsg FindByParaID(int paraID, std::list<D2_CorrugatedSlotDAO*>& out);
};

QEM_MAPPER(D2_CorrugatedSlotMapper, D2_CorrugatedSlotDAO, subDBMapper)

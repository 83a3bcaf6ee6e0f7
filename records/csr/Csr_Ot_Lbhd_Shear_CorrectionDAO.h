// Shear correction of a longitudinal bulkhead of oil tanks.
// Columns are written in declaration order, not in name order.
#pragma once

#include "Export.h"
#include "Record.h"

class QEM_API Csr_Ot_Lbhd_Shear_CorrectionDAO : public subDBDAO {
public:
    std::string cargotks_no;
    int is_ctinwbt = 0;
    int is_a7applied = 0;
    double tmean = 0.0;

    QEM_RECORD(Csr_Ot_Lbhd_Shear_CorrectionDAO)
};

QEM_MAPPER(Csr_Ot_Lbhd_Shear_CorrectionMapper, Csr_Ot_Lbhd_Shear_CorrectionDAO, subDBMapper)

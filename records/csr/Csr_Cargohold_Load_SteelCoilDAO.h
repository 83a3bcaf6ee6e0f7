// Steel-coil cargo of one hold or tank.
#pragma once

#include "Export.h"
#include "Record.h"

// Plain data holder: the numbers start at zero and the texts empty, and the fields do not check
// each other.
class QEM_API Csr_Cargohold_Load_SteelCoilDAO : public subDBDAO {
public:
    int arrangement = 0;
    double bdun = 0.0;
    double dsc = 0.0;
    int is_onekeycoil = 0;
    int keycoil_position = 0;
    // The text this table stores. The inherited name is not among the mapped columns, so a value
    // put there is not written through this mapping.
    std::string lc_name;
    double llp = 0.0;
    double lst = 0.0;
    int n1 = 0;
    int n3 = 0;
    int tankID = 0;
    double w = 0.0;
    double z = 0.0;

    QEM_RECORD(Csr_Cargohold_Load_SteelCoilDAO)
};

QEM_MAPPER(Csr_Cargohold_Load_SteelCoilMapper, Csr_Cargohold_Load_SteelCoilDAO, subDBMapper)

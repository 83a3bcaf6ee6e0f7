/*
 * Maps two texts, reference type and local id, to T_LStiffenerRefMT_103.
 */
#include "LStiffenerRefMTDAO.h"

QEM_COLUMNS(LStiffenerRefMTDAO, LStiffenerRefMTMapper, "T_LStiffenerRefMT_103",
    col("CRefType_103", &LStiffenerRefMTDAO::refType),
    col("CLocalRefID_103", &LStiffenerRefMTDAO::localRefID))

/*
 * Stores the steel id list as one text column of T_MaterialLibraryMT_103.
 */
#include "MaterialLibraryMTDAO.h"

QEM_COLUMNS(MaterialLibraryMTDAO, MaterialLibraryMTMapper, "T_MaterialLibraryMT_103",
    col("CStructuralSteelIDList_103", &MaterialLibraryMTDAO::structuralSteelIDList))

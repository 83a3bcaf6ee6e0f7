/*
 * Stores the bar id list as one text column of T_SectionLibraryMT_103.
 */
#include "SectionLibraryMTDAO.h"

QEM_COLUMNS(SectionLibraryMTDAO, SectionLibraryMTMapper, "T_SectionLibraryMT_103",
    col("CBarIDList_103", &SectionLibraryMTDAO::barIDList))

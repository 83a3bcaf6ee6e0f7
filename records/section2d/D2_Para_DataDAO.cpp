/*
 * Binds the header of a parametric item to its table and lists the headers of one section.
 */
#include "D2_Para_DataDAO.h"

// Only the section column is marked index(), matching the single finder; paraID is stored but has
// no lookup here.
QEM_COLUMNS(D2_Para_DataDAO, D2_Para_DataMapper, "T_D2_Para_Data_52",
    col("CDescription_52", &D2_Para_DataDAO::description),
    col("CFlag_52", &D2_Para_DataDAO::flag),
    col("CModuleParaIDs_56", &D2_Para_DataDAO::moduleParaIDs),
    col("CParaID_52", &D2_Para_DataDAO::paraID),
    col("CSectionID_52", &D2_Para_DataDAO::sectionID).index(),
    col("CType_52", &D2_Para_DataDAO::type))

ResultMsg D2_Para_DataDAO::FindBySectionID(int sectionID, std::list<D2_Para_DataDAO*>& out) {
    return findRecordsByInt<D2_Para_DataDAO>("_sectionID", sectionID, out);
}

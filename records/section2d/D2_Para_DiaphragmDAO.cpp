/*
 * Binds a parametric diaphragm to its table and finds it by para id.
 */
#include "D2_Para_DiaphragmDAO.h"

// The section number is stored but not marked index(), in keeping with the lack of a lookup by
// section.
QEM_COLUMNS(D2_Para_DiaphragmDAO, D2_Para_DiaphragmMapper, "T_D2_Para_Diaphragm_56",
    col("CParaID_56", &D2_Para_DiaphragmDAO::paraID).index(),
    col("CSectionID_56", &D2_Para_DiaphragmDAO::sectionID),
    col("CSelectedGeomIDs_56", &D2_Para_DiaphragmDAO::selectedGeomIDs),
    col("CSelectedType_56", &D2_Para_DiaphragmDAO::selectedType),
    col("CXPos_56", &D2_Para_DiaphragmDAO::xPos))

ResultMsg D2_Para_DiaphragmDAO::FindByParaID(int paraID, std::list<D2_Para_DiaphragmDAO*>& out) {
    return findRecordsByInt<D2_Para_DiaphragmDAO>("_paraID", paraID, out);
}

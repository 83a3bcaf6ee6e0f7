/*
 * Binds the members of a panel record to table columns and finds or deletes panels by number.
 */
#include "D2_LongPanelDAO.h"

#include "DatabaseSlots.h"
#include "RecordDeletes.h"

// The name is inherited, so it is set in the body; a member initialiser cannot name it.
D2_LongPanelDAO::D2_LongPanelDAO() { name = ""; }

QEM_COLUMNS(D2_LongPanelDAO, D2_LongPanelMapper, "T_D2_LongPanel_27",
    col("CAppID_27", &D2_LongPanelDAO::appID),
    col("CDescription_27", &D2_LongPanelDAO::description),
    col("CGeomID_27", &D2_LongPanelDAO::geomID),
    col("CInLongPanelIDs_38", &D2_LongPanelDAO::inLongPanelIDs),
    col("CName_27", &DAO::name),
    col("COutLongPanelIDs_38", &D2_LongPanelDAO::outLongPanelIDs),
    col("CSectionID_27", &D2_LongPanelDAO::sectionID).index(),
    col("CSegmentsPanelTypes_28", &D2_LongPanelDAO::segmentsPanelTypes),
    col("CShipStructureID_29", &D2_LongPanelDAO::shipStructureID),
    col("CType_27", &D2_LongPanelDAO::type).index())

ResultMsg D2_LongPanelDAO::FindBySectionID(int sectionID, std::list<D2_LongPanelDAO*>& out) {
    return findRecordsByInt<D2_LongPanelDAO>("_sectionID", sectionID, out);
}

ResultMsg D2_LongPanelDAO::FindByType(int type, std::list<D2_LongPanelDAO*>& out) {
    return findRecordsByInt<D2_LongPanelDAO>("_type", type, out);
}

ResultMsg D2_LongPanelDAO::DeleteAllPanelBySection(int sectionID) {
    // The lookups above use the underscore key "_sectionID", but this condition needs the full
    // column name.
    IQueryCondition condition = parentCondition("CSectionID_27", sectionID);
    // The condition stands alone, so it carries no connector to another one.
    condition.connector = "";
    // Only the panel table is named here. Plates, stiffeners and holes have their own deletes by
    // panel id, so collect the panel ids first if those rows must go too.
    return deleteRowsAndCommit(qem::DatabaseSlots::work(), schema().tableName, condition, true,
                               "T_D2_LongPanel_27,D2_LongPanelDAO::deleteAllPanelBySection()");
}

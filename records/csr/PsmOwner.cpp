/*
 * Deletes PSM records by owner id and owner kind together.
 */
#include "PsmOwner.h"

#include "RecordDeletes.h"

ResultMsg deleteByPsmOwner(DAO& self, int ownerID, int ownerType, int noCommit,
                           const std::string& operation) {
    // Owner 7 of kind 1 gives CSectionID_2 = 7 and COwnerType_6 = 1, so section 7 keeps its rows.
    return deleteRowsMatching(self,
                              {intCondition("CSectionID_2", " = ", ownerID, " and "),
                               intCondition("COwnerType_6", " = ", ownerType, "")},
                              noCommit, self.GetDAOClassName() + "::" + operation + "()");
}

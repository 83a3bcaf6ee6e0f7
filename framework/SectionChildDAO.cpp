/*
 * Reduces the delete to one condition on CSectionID_2; deleteRowsMatching does the rest.
 */
#include "SectionChildDAO.h"

#include "RecordDeletes.h"

ResultMsg SectionChildDAO::delAllBySectionID(int sectionID, int noCommit) {
    return deleteRowsMatching(*this, {intCondition("CSectionID_2", " = ", sectionID, "")}, noCommit,
                              "SectionChildDAO::delAllBySectionID()");
}

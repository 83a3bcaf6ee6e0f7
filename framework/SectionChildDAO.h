// Base of the record classes whose rows belong to one section of the
// two-dimensional section model: each of their tables carries the integer
// column "CSectionID_2" with the owning section's record id.
//
// The class adds one virtual operation after the nine of DAO, and derived
// classes place their own virtual operations after it. It has no data members
// and no mapper of its own; the derived classes are ordinary work-database
// records.
#pragma once

#include "DAO.h"
#include "Export.h"

class QEM_API SectionChildDAO : public subDBDAO {
public:
    SectionChildDAO() = default;

    // Deletes every row of this object's table whose "CSectionID_2" equals
    // `sectionID` (any value, -1 included, is used as given) and commits the
    // work session unless `noCommit` is non-zero. The object only chooses the
    // table: its own fields, its id included, stay as they are.
    //  - no mapper: code 1, "createMapper失败", nothing logged or deleted;
    //  - a failed delete is returned (and logged) also when the commit after it
    //    succeeds; a failed commit after a good delete is returned and logged.
    //    Failures are logged under the table name followed by
    //    "SectionChildDAO::delAllBySectionID()".
    virtual ResultMsg delAllBySectionID(int sectionID, int noCommit);
};

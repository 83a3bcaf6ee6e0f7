// The owner of a PSM buckling or sloshing record: CSectionID_2 holds the
// owner's record id, COwnerType_6 its kind. Both classes select and delete by
// the pair, with " = " conditions joined by " and ".
#pragma once

#include "DAO.h"
#include "RecordFinders.h"
#include "StringHelper.h"

#include <list>
#include <string>

constexpr int kPsmOwnerSection = 0;
constexpr int kPsmOwnerTransBulkhead = 1;

// Appends the records of class T owned by (`ownerID`, `ownerType`).
template <class T>
ResultMsg findByPsmOwner(int ownerID, int ownerType, std::list<T*>& out) {
    return findRecordsByMany<T>({"_sectionID", "_ownerType"}, {" = ", " = "},
                                {StringHelper::int2String(ownerID), StringHelper::int2String(ownerType)},
                                out);
}

// Deletes the rows of `self`'s table owned by (`ownerID`, `ownerType`); a
// failure is logged under the table name followed by
// "<Class>::<operation>()".
ResultMsg deleteByPsmOwner(DAO& self, int ownerID, int ownerType, int noCommit,
                           const std::string& operation);

// The owner operations of a PSM record class, declared in its class body:
//  - FindBySectionID / FindByTransBulkheadID: the records of the section
//    (owner type 0) or transverse bulkhead (1) with that id, appended to `out`;
//  - delAllBySectionID (also through a SectionChildDAO&) and the new virtual
//    delAllByTransBulkheadID: delete the rows of that owner only and commit
//    unless `noCommit` is non-zero; a failed delete is returned and logged,
//    also when the commit after it succeeds.
#define QEM_PSM_OWNER_OPERATIONS(Class)                                                        \
    static ResultMsg FindBySectionID(int sectionID, std::list<Class*>& out);                   \
    static ResultMsg FindByTransBulkheadID(int transBulkheadID, std::list<Class*>& out);       \
    ResultMsg delAllBySectionID(int sectionID, int noCommit) override;                         \
    virtual ResultMsg delAllByTransBulkheadID(int transBulkheadID, int noCommit);

// Their definitions, in the class's .cpp.
#define QEM_PSM_OWNER_OPERATIONS_IMPL(Class)                                                   \
    ResultMsg Class::FindBySectionID(int sectionID, std::list<Class*>& out) {                  \
        return findByPsmOwner<Class>(sectionID, kPsmOwnerSection, out);                        \
    }                                                                                          \
    ResultMsg Class::FindByTransBulkheadID(int transBulkheadID, std::list<Class*>& out) {      \
        return findByPsmOwner<Class>(transBulkheadID, kPsmOwnerTransBulkhead, out);            \
    }                                                                                          \
    ResultMsg Class::delAllBySectionID(int section, int noCommit) {                            \
        return deleteByPsmOwner(*this, section, kPsmOwnerSection, noCommit, "delAllBySectionID"); \
    }                                                                                          \
    ResultMsg Class::delAllByTransBulkheadID(int transBulkhead, int noCommit) {                \
        return deleteByPsmOwner(*this, transBulkhead, kPsmOwnerTransBulkhead, noCommit,        \
                                "delAllByTransBulkheadID");                                    \
    }

// Section batches: a stored section binds a list of records to itself, saves
// them without commit, commits once and hands the new ids to the records that
// this batch inserted.
//
// D2_SectionDAO declares one adder and one list operation per record class
// with QEM_SECTION_RECORDS(Class) in its class body and defines the pair in
// one line of its .cpp, naming the finder and the binding member(s):
//
//   QEM_SECTION_RECORDS_IMPL(D2_SectionDAO, Csr_Tools_PillarDAO, FindBySectionID,
//                            &Csr_Tools_PillarDAO::sectionID)
#pragma once

#include "DAO.h"

#include <functional>
#include <list>
#include <string>
#include <vector>

// The batch on records of any class; `bind` writes one record's binding
// column(s). Steps and results:
//  1. `sectionRecordID` not positive: code 1, "无法执行！需要先将" + className +
//     "保存，才能执行当前接口。"; nothing touched.
//  2. A null pointer or the same pointer twice in `records`: code 1; nothing
//     touched.
//  3. Each record, in order, is bound and saved with noCommit 1. A failed save
//     does not stop the batch; the first failure is the result, and the writes
//     of the batch's other records are dropped again (writes left pending
//     before the batch stay pending): a batch reported failed stores none of
//     its records, whatever is committed later.
//  4. With `noCommit` 0 the work session is committed, then
//     HarboraNew::updateCommit commits the other sessions; the code is the
//     sum of the commits' codes, as updateCommit's. When the work commit
//     succeeded it stored the whole batch, and the k records whose insert
//     succeeded get the last k ids of its text, in list order (earlier ids
//     belong to inserts left pending before the batch); stored records keep
//     their ids. Fewer than k ids: none is handed out, code 1. A failed work
//     commit rolled the batch back, and no id is handed out.
//     The result: the work commit's (code 0 and its text) when every commit
//     succeeded and no save failed. A commit that failed rolled back the
//     pending writes of its session (the host's own among them) and is
//     always said: its text follows the failed save's text, or the ids of
//     the stored batch (so a batch stored while the project-management or
//     config commit failed answers that commit's code with the ids first,
//     and a host that retries it updates its records, never inserting them
//     twice).
//     With `noCommit` non-zero nothing is committed and the inserted records
//     keep id -1, also after a later commit: re-read them through the list
//     operation.
ResultMsg addRecordsToSection(int sectionRecordID, const std::string& className,
                              const std::vector<DAO*>& records, const std::function<void(DAO&)>& bind,
                              int noCommit);

// The batch of class T: writes the section's record id into `binding` and,
// when `ownerType` is given, 0 (owner: a section) into it.
template <class T>
ResultMsg addToSection(const DAO& section, const std::list<T*>& records, int noCommit,
                       int T::*binding, int T::*ownerType = nullptr) {
    const int sectionRecordID = section.ID;
    auto bind = [&](DAO& record) {
        T& r = static_cast<T&>(record);
        r.*binding = sectionRecordID;
        if (ownerType != nullptr) r.*ownerType = 0;
    };
    return addRecordsToSection(sectionRecordID, T::schema().info.className,
                               std::vector<DAO*>(records.begin(), records.end()), bind, noCommit);
}

// Declares add<Class>(records, noCommit) and get<Class>List(out) in the
// section's class body.
#define QEM_SECTION_RECORDS(Class)                                 \
    ResultMsg add##Class(std::list<Class*> records, int noCommit); \
    ResultMsg get##Class##List(std::list<Class*>& out);

// Defines the pair: add<Class> runs addToSection with the binding member(s)
// given after `Finder`; get<Class>List calls Class::Finder with the section's
// record id.
#define QEM_SECTION_RECORDS_IMPL(Section, Class, Finder, ...)                       \
    ResultMsg Section::add##Class(std::list<Class*> records, int noCommit) {          \
        return addToSection(*this, records, noCommit, __VA_ARGS__);                   \
    }                                                                                 \
    ResultMsg Section::get##Class##List(std::list<Class*>& out) { return Class::Finder(ID, out); }

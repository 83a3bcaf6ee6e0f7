#include "SectionBatch.h"

#include "DatabaseSlots.h"
#include "HBRService.h"

#include <iterator>
#include <unordered_set>

namespace {

const char* const kBadList = "无法执行！记录列表中有空指针或重复的记录。";
const char* const kIdsUnmatched = "记录已提交，但提交返回的新ID少于本批插入的记录数，无法为记录分配ID。";

bool nullOrRepeated(const std::vector<DAO*>& records) {
    std::unordered_set<const DAO*> seen;
    for (const DAO* r : records)
        if (r == nullptr || !seen.insert(r).second) return true;
    return false;
}

// Commits the work session on its own, then every session through the
// commit-all hook (the facade's updateCommit). The batch's records are in the work session, so its commit alone
// decides the batch: a failed one rolled all of them back (the result adds
// the other sessions' codes, as updateCommit does); a successful one stored
// all of them, and the batch is done even when another session's commit,
// which held none of them, failed (updateCommit logs that one).
ResultMsg commitAll(ResultMsg& workCommit) {
    InstanceDataManager* work = qem::DatabaseSlots::work();
    HBRSession* session = work != nullptr ? work->getPSession() : nullptr;
    workCommit = session != nullptr ? session->commit() : ResultMsg();
    const ResultMsg all = qem::DatabaseSlots::commitAll();
    if (workCommit.code != 0) return ResultMsg(workCommit.code + all.code, workCommit.msg);
    return workCommit;
}

// Gives the records the last ids of `ids`, in order; false when too few.
bool handOutIds(const std::list<int>& ids, const std::vector<DAO*>& inserted) {
    if (ids.size() < inserted.size()) return false;
    auto id = std::next(ids.begin(), static_cast<long>(ids.size() - inserted.size()));
    for (DAO* record : inserted) record->ID = *id++;
    return true;
}

}  // namespace

ResultMsg addRecordsToSection(int sectionRecordID, const std::string& className,
                              const std::vector<DAO*>& records, const std::function<void(DAO&)>& bind,
                              int noCommit) {
    if (sectionRecordID <= 0)
        return ResultMsg(kCodeFailed, "无法执行！需要先将" + className + "保存，才能执行当前接口。");
    if (nullOrRepeated(records)) return ResultMsg(kCodeFailed, kBadList);

    // The batch stands or falls as one: after a failed save the writes of
    // the others are dropped again, so that no later commit stores part of a
    // batch reported failed.
    InstanceDataManager* work = qem::DatabaseSlots::work();
    HBRSession* session = work != nullptr ? work->getPSession() : nullptr;
    ResultMsg result = session != nullptr ? session->beginBatch() : ResultMsg();
    if (result.code != 0) return result;
    bool failed = false;
    std::vector<DAO*> inserted;  // records whose insert succeeded, in list order
    for (DAO* record : records) {
        bind(*record);
        const bool isNew = record->ID < 1;
        ResultMsg saved = record->save(1);
        if (saved.code == 0 && isNew) inserted.push_back(record);
        if (!failed) result = saved;
        failed = failed || saved.code != 0;
    }
    if (session != nullptr) {
        const ResultMsg ended = session->endBatch(!failed);
        if (!failed && ended.code != 0) {
            result = ended;
            failed = true;
        }
    }
    if (failed) inserted.clear();
    if (noCommit != 0) return result;

    ResultMsg workCommit;
    const ResultMsg committed = commitAll(workCommit);
    if (workCommit.code == 0) {
        const bool matched = handOutIds(DAO::returnMsgToVId(workCommit.msg), inserted);
        if (!matched && !failed) {
            result = ResultMsg(kCodeFailed, kIdsUnmatched);
            failed = true;
        }
    }
    // A failed batch's answer is its failed save, with a failed commit's text
    // behind it: that commit rolled back the host's other pending writes.
    return failed ? DAO::writeAndCommit(result, workCommit) : committed;
}

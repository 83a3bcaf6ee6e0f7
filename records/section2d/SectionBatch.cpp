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

// `text` followed by `more`, "; " between them when both are there.
std::string joined(std::string text, const std::string& more) {
    if (!more.empty()) text += (text.empty() ? "" : "; ") + more;
    return text;
}

// Commits the work session on its own (`workCommit`), then every session
// through the commit-all hook (the facade's updateCommit): the code is the
// sum of the commits' codes, as updateCommit's. `failed` receives the texts
// of the commits that failed, the work commit's first, joined by "; ".
int commitAll(ResultMsg& workCommit, std::string& failed) {
    InstanceDataManager* work = qem::DatabaseSlots::work();
    HBRSession* session = work != nullptr ? work->getPSession() : nullptr;
    workCommit = session != nullptr ? session->commit() : ResultMsg();
    std::string others;
    const ResultMsg all = qem::DatabaseSlots::commitAll(others);
    failed = joined(workCommit.code != 0 ? workCommit.msg : "", others);
    return workCommit.code + all.code;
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
    std::string failedCommits;
    const int commitCode = commitAll(workCommit, failedCommits);
    // The work commit holds every record of the batch: when it succeeded they
    // are stored and get their ids, also when another session's commit
    // failed (a host that retries then updates them, and never inserts them
    // twice).
    if (workCommit.code == 0) {
        const bool matched = handOutIds(DAO::returnMsgToVId(workCommit.msg), inserted);
        if (!matched && !failed) {
            result = ResultMsg(kCodeFailed, kIdsUnmatched);
            failed = true;
        }
    }
    // A failed batch's answer is its failed save. A failed commit is always
    // said, behind it or behind the stored batch's ids: every commit that
    // failed rolled back the host's other pending writes of its session.
    if (failed) return ResultMsg(result.code, joined(result.msg, failedCommits));
    if (commitCode == 0) return workCommit;
    return ResultMsg(commitCode, joined(workCommit.code == 0 ? workCommit.msg : "", failedCommits));
}

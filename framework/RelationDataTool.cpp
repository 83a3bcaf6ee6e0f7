/*
 * Links two records by writing the id of one into an integer field and then saving the record that
 * holds the field. The order matters: the record pointed at needs a positive id before the field
 * is set, and the holder is saved last so that its row carries the new link. A refused check
 * returns before the field is touched, whereas a failed last save returns with the field already
 * changed in memory.
 */
#include "RelationDataTool.h"

#include "DAO.h"

#include <algorithm>

namespace {

const char* const kNullInput = "RUN_FAIL_UNNULL_INPUT";
const char* const kUnsavedParent = "RUN_FAIL_UNSAVEDPARENT";
const char* const kUnsavedChild = "RUN_FAIL_UNSAVEDCHILD";
const char* const kErrorInput = "RUN_ERROR_INPUT";

// Reads the id without a null test, so callers rule out null first.
bool stored(const DAO* record) { return record->ID > 0; }

ResultMsg fail(const char* text) { return ResultMsg(kCodeFailed, text); }

bool holdsNull(const std::list<DAO*>& list) {
    return std::find(list.begin(), list.end(), nullptr) != list.end();
}

// With duplicate ids the first record in list order wins; `first` is written only on a hit.
bool sameIdIn(const std::list<DAO*>& list, int id, DAO** first = nullptr) {
    for (DAO* record : list) {
        if (record->ID == id) {
            if (first != nullptr) *first = record;
            return true;
        }
    }
    return false;
}

}  // namespace

RelationDataTool::RelationDataTool(DAO* ownerRecord) : owner(ownerRecord) {}

ResultMsg RelationDataTool::save11(DAO* child, int& linkField) {
    if (owner == nullptr || child == nullptr) return fail(kNullInput);
    if (!stored(owner)) return fail(kUnsavedParent);
    if (!stored(child)) {
        ResultMsg saved = child->save(0);
        if (saved.code != 0) return saved;
        // A save may answer code 0 and still leave no positive id; linking then would store a
        // field that points at nothing.
        if (!stored(child)) return fail(kUnsavedChild);
    }
    linkField = child->ID;
    return owner->save(0);
}

ResultMsg RelationDataTool::remove11(DAO* child, int& linkField) {
    if (owner == nullptr) return fail(kNullInput);
    if (!stored(owner)) return ResultMsg(0, "");
    if (child == nullptr || linkField != child->ID) return fail(kErrorInput);
    linkField = -1;
    return owner->save(0);
}

ResultMsg RelationDataTool::save11r(DAO* other, int& linkField) {
    if (owner == nullptr) return fail(kNullInput);
    if (other == nullptr) return fail(kErrorInput);
    ResultMsg saved = owner->save(0);
    if (saved.code != 0) return saved;
    if (!stored(owner)) return fail(kUnsavedParent);
    linkField = owner->ID;
    return other->save(0);
}

ResultMsg RelationDataTool::remove11r(DAO* other, int& linkField) {
    if (owner == nullptr) return fail(kNullInput);
    if (!stored(owner)) return ResultMsg(0, "");
    // Comparing with the owner's id keeps a link to another record intact: with owner 7 and field
    // 9 the call is refused and the 9 stays.
    if (other == nullptr || linkField != owner->ID) return fail(kErrorInput);
    linkField = -1;
    return other->save(0);
}

ResultMsg RelationDataTool::add1N(DAO* child, int& linkField, int noCommit) {
    if (owner == nullptr) return fail(kNullInput);
    if (child == nullptr || !stored(owner)) return fail(kErrorInput);
    linkField = owner->ID;
    return child->save(noCommit);
}

ResultMsg RelationDataTool::remove1N(DAO* child, int& linkField, int noCommit) {
    if (owner == nullptr) return fail(kNullInput);
    if (child == nullptr || !stored(owner) || linkField != owner->ID) return fail(kErrorInput);
    linkField = -1;
    return child->save(noCommit);
}

ResultMsg RelationDataTool::filterAndDelList(std::list<DAO*>& oldList, std::list<DAO*>& newList,
                                             std::list<DAO*>& keepList, std::list<DAO*>& delList,
                                             int noDelete) {
    if (owner == nullptr || holdsNull(oldList) || holdsNull(newList) || holdsNull(delList))
        return fail(kNullInput);
    // Old ids 3 and 5 against new ids 5 and -1: old 3 goes to delList, new 5 to keepList, and the
    // second loop adds the new -1. If two new records share the id 5, only the first is kept and
    // the other lands in neither list.
    for (DAO* old : oldList) {
        DAO* match = nullptr;
        if (sameIdIn(newList, old->ID, &match)) keepList.push_back(match);
        else delList.push_back(old);
    }
    for (DAO* wanted : newList)
        if (!sameIdIn(oldList, wanted->ID)) keepList.push_back(wanted);

    if (noDelete != 0 || delList.empty()) return ResultMsg(0, "");
    ResultMsg last;
    for (DAO* record : delList) {
        last = record->delself(1);
        if (last.code != 0) return last;
    }
    return ResultMsg(0, last.msg);
}

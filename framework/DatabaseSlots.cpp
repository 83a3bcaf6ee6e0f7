#include "DatabaseSlots.h"

namespace qem {

namespace {

// Indexed by Slot value, so another Slot needs another element here.
InstanceDataManager* gSlots[3] = {nullptr, nullptr, nullptr};
DatabaseSlots::CommitAll gCommitAll = nullptr;
DatabaseSlots::BeforeUse gBeforeUse = nullptr;

}  // namespace

InstanceDataManager* DatabaseSlots::get(Slot slot) {
    // Runs before the read below, so a manager the hook stores through set() is returned by this
    // same call.
    if (slot != kWork && gBeforeUse != nullptr) gBeforeUse(slot);
    return gSlots[slot];
}

InstanceDataManager* DatabaseSlots::config() { return get(kConfig); }
InstanceDataManager* DatabaseSlots::projectManage() { return get(kProjectManage); }
InstanceDataManager* DatabaseSlots::work() { return get(kWork); }

void DatabaseSlots::set(Slot slot, InstanceDataManager* manager) { gSlots[slot] = manager; }

void DatabaseSlots::setCommitAll(CommitAll commitAll) { gCommitAll = commitAll; }

ResultMsg DatabaseSlots::commitAll(std::string& failed) {
    failed.clear();
    return gCommitAll != nullptr ? gCommitAll(failed) : ResultMsg();
}

void DatabaseSlots::setBeforeUse(BeforeUse beforeUse) { gBeforeUse = beforeUse; }

}  // namespace qem

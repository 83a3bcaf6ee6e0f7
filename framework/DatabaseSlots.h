// The databases the record framework works on: config, project management
// and the current work database, as the facade has them open. The facade
// (HarboraNew) fills the slots whenever it opens, switches or closes one of
// them, and empties them when it shuts down; record classes read them
// through DAO::getIDM (daoType 0, 1, 2) and never reach the facade itself.
//
// Also kept here, registered by the facade when it starts:
//  - the commit of every open database (HarboraNew::updateCommit), for the
//    operations that commit all sessions at once (section batches);
//  - a hook that config() and projectManage() call before they answer, with
//    which the facade opens a database that start-up found locked by
//    another process.
// Process-wide, like the facade; used from the library's one thread.
#pragma once

#include "Export.h"
#include "HBRTypes.h"

#include <string>

class InstanceDataManager;

namespace qem {

class QEM_API DatabaseSlots {
public:
    // The slots, numbered as DAO::daoType.
    enum Slot { kConfig = 0, kProjectManage = 1, kWork = 2 };

    // The manager of each database, or null when it is not open.
    static InstanceDataManager* config();
    static InstanceDataManager* projectManage();
    static InstanceDataManager* work();
    // Managers are the facade's; the slots never delete them.
    static void set(Slot slot, InstanceDataManager* manager);
    static InstanceDataManager* get(Slot slot);

    // Commits every open database: the registered function's result; code 0
    // and no text when none is registered (no facade, nothing open).
    // `failed` receives the texts of the commits that failed, in the order
    // they ran, joined by "; " (empty when none did): the result's text is
    // the work commit's alone.
    using CommitAll = ResultMsg (*)(std::string& failed);
    static void setCommitAll(CommitAll commitAll);
    static ResultMsg commitAll(std::string& failed);

    // Called with the slot by config() and projectManage() before they read
    // it; null for none.
    using BeforeUse = void (*)(Slot);
    static void setBeforeUse(BeforeUse beforeUse);

};

}  // namespace qem

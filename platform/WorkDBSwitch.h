// Switching the current work database on behalf of the project and task
// operations, with the outcome checked.
#pragma once

#include "HBRTypes.h"

#include <functional>
#include <string>

class InstanceDataManager;

namespace workdb {

// Makes `path` the current work database (upgrading it). Code 0 only when the
// facade reports success and names `path` as the current work database;
// otherwise code 1 with the facade's text, and nothing should be written.
ResultMsg switchTo(const std::string& path);

// The switch of one project or task operation (create, open): makes a file
// the current work database and, unless the operation completes (keep),
// puts the previous one back when it goes. A refused operation so leaves
// the host where it was: the previous work database current with its
// session as it was (writes pending on it included), never the refused file.
// The previous session stays open aside meanwhile. So a host that opens
// again the file it has writes pending on is refused (its own lock refuses
// the open's writes at once) and keeps them; a completed switch closes the
// previous session, as the facade's switch does, pending writes rolled back.
// A previous file that was moved meanwhile is put back as it was too: its
// writes and commits are refused for the move (code 8), as before the call.
class Switch {
public:
    Switch() = default;
    ~Switch();
    Switch(const Switch&) = delete;
    Switch& operator=(const Switch&) = delete;

    // switchTo(path), the previous work database kept aside. From inside a
    // row callback of the work database's session the facade refuses the
    // switch, and nothing changes. Once per object.
    ResultMsg to(const std::string& path);
    // The operation completed: the previous work database is closed, as the
    // facade's switch closes it.
    void keep();

private:
    bool switched_ = false;
    InstanceDataManager* previous_ = nullptr;  // open, aside
};

// Reads the file at `path` through a session of its own: the work database
// stays as it is and the file is neither switched to nor upgraded. A
// read-only session first; when that cannot read the file (a crashed writer
// left a journal, which only a writer may roll back), a read-write one, whose
// first read rolls the journal back as SQLite does, and which writes nothing
// else. `read` is given the file's data manager (made with `flag`, as
// HBRSession::createInstanceDataManager takes it); its answer is the result.
// A file the service refuses (missing, not ours) is not tried again, nor one
// still locked by another process after the lock wait (kCodeBusy: a second
// session would only wait as long again).
ResultMsg readApart(const std::string& path, int flag, const std::function<ResultMsg(InstanceDataManager&)>& read);

// The data model that the file at `path` names in its identity, read apart
// (above), without writing. A failure other than a lock (kCodeBusy) lets the
// caller open the file the usual way, whose failure says why.
ResultMsg modelOf(const std::string& path, std::string& model);

// What switchTo answers for a file locked past the lock wait, made from a
// look at the model (modelOf) that met the lock: a project or task open
// answers it as a failed switch, at once (the lock was waited for once), and
// the work database stays as it was.
ResultMsg lockFailure(const ResultMsg& look);

// Empty when the open of the file at `path` may go ahead; otherwise why not:
// the host has writes pending on that very file (the current work
// database), whose lock refuses every write of the open, and the open would
// roll them back unsaid. The host commits them or rolls them back first.
std::string pendingWritesRefusal(const std::string& path);

// After a successful switch: true when the work database is a file of
// `model`; otherwise puts the model the file has into `found`. The caller
// refuses then (its Switch puts the previous work database back), since
// project and task files share table names and a row written now would go
// into the wrong kind of file.
bool holdsModel(const std::string& model, std::string& found);

}  // namespace workdb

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

// After a successful switch: true when the work database is a file of
// `model`. Otherwise closes it again, since project and task files share
// table names and a row written now would go into the wrong kind of file,
// and puts the model the file has into `found`.
bool holdsModel(const std::string& model, std::string& found);

}  // namespace workdb

// Internal to the service library: how a connection waits for a lock.
//
// Several processes (hosts) may use one file. A connection that meets a lock
// held by another process waits for it, in short sleeps, up to the bound that
// HBRService::setBusyWaitMilliseconds sets (HBRService::kDefaultBusyWaitMs
// unless changed). A lock held by another connection of this process cannot
// be waited out on one thread: the wait ends at once with SQLITE_BUSY. To
// tell the two apart every connection of the service is registered here with
// the file it is on (device and inode, so that two spellings of one path, or
// a link to it, count as one file).
#pragma once

#include <sqlite3.h>

#include <string>

namespace hbr {

// Why the last wait of a connection gave up.
enum class BusyCause {
    None,        // it did not give up (or never waited)
    OwnProcess,  // another connection of this process holds the lock
    Timeout,     // another process held the lock past the bound
};

// Registers `db`, open on the file `path`, and installs the busy handler.
// Call before the first statement; pair with detachLockWait before closing.
void attachLockWait(sqlite3* db, const std::string& path);
void detachLockWait(sqlite3* db);

// Why the last wait of `db` gave up, and how long it waited (milliseconds).
BusyCause lastBusyCause(sqlite3* db);
long long lastBusyWaitMs(sqlite3* db);

// Whether another registered connection on the file of `db` holds a read or
// write transaction.
bool lockedByOwnProcess(sqlite3* db);

// Whether the file at `path` is the one `db` was registered on (the same
// device and inode; false when either cannot be told).
bool isFileOf(sqlite3* db, const std::string& path);

// Text for a busy failure of `db` on `path`: who holds the lock.
std::string busyText(sqlite3* db, const std::string& path);

// A raw connection of the service (copies, the config read of an upgrade)
// attached for its lifetime.
class AttachedConnection {
public:
    AttachedConnection(sqlite3* db, const std::string& path) : db_(db) {
        if (db_ != nullptr) attachLockWait(db_, path);
    }
    ~AttachedConnection() {
        if (db_ != nullptr) detachLockWait(db_);
    }
    AttachedConnection(const AttachedConnection&) = delete;
    AttachedConnection& operator=(const AttachedConnection&) = delete;

private:
    sqlite3* db_;
};

}  // namespace hbr

#include "LockWait.h"

#include "HBRService.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <list>
#include <thread>

namespace hbr {

namespace {

using Clock = std::chrono::steady_clock;

struct Connection {
    sqlite3* db = nullptr;
    bool known = false;  // the file could be examined
    dev_t dev = 0;
    ino_t ino = 0;
    Clock::time_point since{};  // start of the current wait
    BusyCause cause = BusyCause::None;
    long long waitedMs = 0;
};

// Every connection of the service, in the order opened. A list: the busy
// handler keeps a pointer to its entry.
std::list<Connection>& connections() {
    static std::list<Connection> all;
    return all;
}

int busyWaitMs = HBRService::kDefaultBusyWaitMs;

Connection* find(sqlite3* db) {
    for (Connection& c : connections())
        if (c.db == db) return &c;
    return nullptr;
}

bool heldByAnother(const Connection& self) {
    if (!self.known) return false;
    for (const Connection& c : connections()) {
        if (&c == &self || !c.known || c.dev != self.dev || c.ino != self.ino) continue;
        if (sqlite3_txn_state(c.db, "main") != SQLITE_TXN_NONE) return true;
    }
    return false;
}

long long millisecondsSince(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

// SQLite's busy handler: non-zero to try the lock again, 0 to give up.
int onBusy(void* context, int count) {
    Connection& self = *static_cast<Connection*>(context);
    if (count == 0) {
        self.since = Clock::now();
        self.cause = BusyCause::None;
        self.waitedMs = 0;
    }
    self.waitedMs = millisecondsSince(self.since);
    if (heldByAnother(self)) {
        self.cause = BusyCause::OwnProcess;
        return 0;
    }
    const long long left = busyWaitMs - self.waitedMs;
    if (left <= 0) {
        self.cause = BusyCause::Timeout;
        return 0;
    }
    // 0.1, 0.2, 0.4, 0.8, then 1 ms between tries. Another writer may take
    // the lock again moments after it released it: frequent tries find the
    // gaps in between (a try costs one file-lock call).
    const long long pauseUs = std::min<long long>({100LL << std::min(count, 3), 1000LL, left * 1000});
    std::this_thread::sleep_for(std::chrono::microseconds(pauseUs));
    return 1;
}

}  // namespace

void attachLockWait(sqlite3* db, const std::string& path) {
    Connection c;
    c.db = db;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        c.known = true;
        c.dev = st.st_dev;
        c.ino = st.st_ino;
    }
    connections().push_back(c);
    sqlite3_busy_handler(db, onBusy, &connections().back());
}

void detachLockWait(sqlite3* db) {
    sqlite3_busy_handler(db, nullptr, nullptr);
    connections().remove_if([db](const Connection& c) { return c.db == db; });
}

BusyCause lastBusyCause(sqlite3* db) {
    const Connection* c = find(db);
    return c != nullptr ? c->cause : BusyCause::None;
}

long long lastBusyWaitMs(sqlite3* db) {
    const Connection* c = find(db);
    return c != nullptr ? c->waitedMs : 0;
}

bool lockedByOwnProcess(sqlite3* db) {
    const Connection* c = find(db);
    return c != nullptr && heldByAnother(*c);
}

bool isFileOf(sqlite3* db, const std::string& path) {
    const Connection* c = find(db);
    struct stat st {};
    return c != nullptr && c->known && ::stat(path.c_str(), &st) == 0 && st.st_dev == c->dev && st.st_ino == c->ino;
}

std::string busyText(sqlite3* db, const std::string& path) {
    if (lastBusyCause(db) == BusyCause::OwnProcess || lockedByOwnProcess(db))
        return "another session of this process holds a lock on " + path;
    return "the file is locked by another process (waited " + std::to_string(lastBusyWaitMs(db)) +
           " ms): " + path;
}

}  // namespace hbr

void HBRService::setBusyWaitMilliseconds(int ms) {
    hbr::busyWaitMs = ms < 0 ? kDefaultBusyWaitMs : ms;
}

int HBRService::getBusyWaitMilliseconds() { return hbr::busyWaitMs; }

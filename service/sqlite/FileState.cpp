#include "FileState.h"

#include "GuardedVfs.h"
#include "HBRService.h"
#include "Statement.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <thread>

namespace hbr {

namespace {

// The main file of the connection, as SQLite has it open.
sqlite3_file* mainFile(sqlite3* db) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || file == nullptr ||
        file->pMethods == nullptr)
        return nullptr;
    return file;
}

std::uint32_t bigEndian32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// Offsets in the 100-byte header of a SQLite file.
const int kHeaderBytes = 100;
const int kWriteVersion = 18;     // 2: WAL mode
const int kChangeCounter = 24;
const int kDatabasePages = 28;    // the database size in pages, valid when...
const int kVersionValidFor = 92;  // ...this equals the change counter

// The checkpoint lock among the locks of a WAL file's shared memory.
const int kCheckpointLock = 1;

// What a look at the main file finds: its size and, in WAL mode, the size its
// own header gives.
struct Look {
    sqlite3_int64 size = 0;
    bool wal = false;
    bool headerSize = false;  // the header gives the database size
    sqlite3_int64 headerPages = 0;
};

ResultMsg look(sqlite3_file* file, Look& out) {
    out = Look();
    unsigned char head[kHeaderBytes] = {};
    if (file->pMethods->xFileSize(file, &out.size) != SQLITE_OK)
        return ResultMsg(kCodeIO, "cannot take the size of the database file");
    // A short read fills the rest with zeros: such a file is no WAL file.
    const int read = out.size > 0 ? file->pMethods->xRead(file, head, kHeaderBytes, 0) : SQLITE_OK;
    if (read != SQLITE_OK && read != SQLITE_IOERR_SHORT_READ)
        return ResultMsg(kCodeIO, "cannot read the header of the database file");
    out.wal = head[kWriteVersion] == 2;
    out.headerSize = bigEndian32(head + kVersionValidFor) == bigEndian32(head + kChangeCounter);
    out.headerPages = bigEndian32(head + kDatabasePages);
    return ResultMsg();
}

const ResultMsg kTruncated(kCodeNotOurs, "truncated database file");

const char kSQLiteMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

bool isMagic(const char (&head)[sizeof kSQLiteMagic]) { return std::memcmp(head, kSQLiteMagic, sizeof head) == 0; }

}  // namespace

bool isDatabaseFile(const std::string& path) {
    VfsReader file(path);
    char head[sizeof kSQLiteMagic] = {};
    return file.ok() && file.read(head, sizeof head, 0) == SQLITE_OK && isMagic(head);
}

ResultMsg checkHeader(sqlite3* db) {
    sqlite3_file* file = mainFile(db);
    sqlite3_int64 size = 0;
    if (file == nullptr || file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        return ResultMsg(kCodeIO, "cannot take the size of the database file");
    if (size == 0) return ResultMsg();
    char head[sizeof kSQLiteMagic] = {};
    const int rc = file->pMethods->xRead(file, head, sizeof head, 0);
    if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ) return ResultMsg(kCodeIO, "cannot read the database file");
    // A short read fills the rest with zeros: no SQLite file is that short.
    if (rc != SQLITE_OK || !isMagic(head))
        return ResultMsg(kCodeNotOurs, "not a SQLite database file");
    return ResultMsg();
}

ResultMsg checkLength(sqlite3* db) {
    Statement a, b;
    int rc = prepareOwned(db, "PRAGMA page_count", a);
    if (rc == SQLITE_OK) rc = a.step();
    if (rc == SQLITE_ROW) rc = prepareOwned(db, "PRAGMA page_size", b);
    if (rc == SQLITE_OK) rc = b.step();
    if (rc != SQLITE_ROW) {
        // Only a file shorter than its pages is "truncated": any other
        // failure of the read is answered as what it is.
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) return ResultMsg(kCodeBusy, "");
        return sqliteFailure(db, rc, "reading the page count");
    }
    const sqlite3_int64 pageSize = b.columnInt(0);
    const sqlite3_int64 pages = a.columnInt(0);

    sqlite3_file* file = mainFile(db);
    if (file == nullptr) return ResultMsg(kCodeIO, "cannot take the size of the database file");
    Look seen;
    ResultMsg r = look(file, seen);
    if (r.code != 0) return r;
    if (!seen.wal) return pages * pageSize > seen.size ? kTruncated : ResultMsg();

    // WAL mode: the page count includes pages that are only in the log. The
    // main file must hold what its own header promises (when it gives a size).
    auto whole = [pageSize](const Look& l) { return !l.headerSize || l.headerPages * pageSize <= l.size; };
    if (whole(seen)) return ResultMsg();
    // Another connection's checkpoint may be writing the main file right now:
    // it writes page 1, whose header gives the new size, before the pages past
    // the old end. Look again, each time trying for the checkpoint lock of the
    // shared memory (slot 1 of the WAL-index locks), under which no checkpoint
    // runs; one look under it, or the end of the lock wait, decides.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(std::max(HBRService::getBusyWaitMilliseconds(), 100));
    const bool canLock = file->pMethods->iVersion >= 2 && file->pMethods->xShmLock != nullptr;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const bool locked =
            canLock && file->pMethods->xShmLock(file, kCheckpointLock, 1, SQLITE_SHM_LOCK | SQLITE_SHM_EXCLUSIVE) ==
                           SQLITE_OK;
        r = look(file, seen);
        if (locked) file->pMethods->xShmLock(file, kCheckpointLock, 1, SQLITE_SHM_UNLOCK | SQLITE_SHM_EXCLUSIVE);
        if (r.code != 0) return r;
        if (whole(seen)) return ResultMsg();
        if (locked || std::chrono::steady_clock::now() >= deadline) return kTruncated;
    }
}

ResultMsg checkIdentityAndLength(sqlite3* db, FileIdentity& id) {
    ResultMsg r = ModelSchema::readIdentity(db, id);
    return r.code == 0 ? checkLength(db) : r;
}

bool fileMoved(sqlite3* db) {
    int moved = 0;
    return sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
}

std::string movedText(const std::string& path) {
    return "the file at " + path + " is no longer the file that was opened (it was renamed, replaced or removed)";
}

}  // namespace hbr

#include "FileState.h"

#include "HBRService.h"
#include "Statement.h"

#include <cstdint>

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

}  // namespace

ResultMsg checkLength(sqlite3* db) {
    Statement a, b;
    int rc = prepareOwned(db, "PRAGMA page_count", a);
    if (rc == SQLITE_OK) rc = a.step();
    if (rc == SQLITE_ROW) rc = prepareOwned(db, "PRAGMA page_size", b);
    if (rc == SQLITE_OK) rc = b.step();
    if (rc != SQLITE_ROW) {
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) return ResultMsg(kCodeBusy, "");
        return ResultMsg(kCodeNotOurs, "truncated database file");
    }
    const sqlite3_int64 pageSize = b.columnInt(0);
    sqlite3_int64 pages = a.columnInt(0);

    sqlite3_file* file = mainFile(db);
    sqlite3_int64 size = 0;
    unsigned char head[kHeaderBytes] = {};
    if (file == nullptr || file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        return ResultMsg(kCodeIO, "cannot take the size of the database file");
    // A short read fills the rest with zeros: such a file is no WAL file.
    const int read = size > 0 ? file->pMethods->xRead(file, head, kHeaderBytes, 0) : SQLITE_OK;
    if (read != SQLITE_OK && read != SQLITE_IOERR_SHORT_READ)
        return ResultMsg(kCodeIO, "cannot read the header of the database file");
    if (head[kWriteVersion] == 2) {
        // WAL mode: the page count includes pages that are only in the log.
        // The main file must hold what its own header promises.
        if (bigEndian32(head + kVersionValidFor) != bigEndian32(head + kChangeCounter)) return ResultMsg();
        pages = bigEndian32(head + kDatabasePages);
    }
    if (pages * pageSize > size) return ResultMsg(kCodeNotOurs, "truncated database file");
    return ResultMsg();
}

bool fileMoved(sqlite3* db) {
    int moved = 0;
    return sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
}

std::string movedText(const std::string& path) {
    return "the file at " + path + " is no longer the file that was opened (it was renamed, replaced or removed)";
}

}  // namespace hbr

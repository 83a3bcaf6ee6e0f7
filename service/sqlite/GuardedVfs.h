// Internal to the service library: the VFS that every connection of the
// service opens its files through.
//
// It is SQLite's own default VFS with guards for a database file that was
// renamed, replaced or removed while a connection had it open. SQLite finds a
// file's journal ("-journal", "-wal", "-shm") by the file's name, so once the
// name is another file's, the journal standing there is that other file's:
//
// - A crashed writer's journal beside the name is not taken as hot. SQLite
//   asks whether the journal's writer is alive (xCheckReservedLock) only when
//   a journal is there; for a moved file the answer is "alive", so SQLite
//   neither rolls that journal back into the moved file (which would damage
//   both files) nor deletes it. The connection reads its own file's pages.
// - A journal at the name is deleted only when it is the one the connection
//   wrote itself (the same file, by device and inode, as when it opened it).
// - The shared memory of a WAL file beside the name of a moved file is not
//   mapped: the connection's reads then fail (and its session answers that
//   the file moved) instead of reading, checkpointing or deleting the log of
//   the file now at the name.
//
// Writes need no guard here: SQLite refuses the first write of a transaction
// into a moved file (SQLITE_READONLY_DBMOVED) before it opens a journal, and
// the session refuses a commit into a moved file (HBRSession::commit).
//
// Costs nothing while no journal stands beside a file: the checks run where
// SQLite meets a journal, and a journal of the connection's own is looked at
// once when it is made and once when it is deleted.
#pragma once

#include <sqlite3.h>

#include <string>

namespace hbr {

// Name of the service's VFS for sqlite3_open_v2; registered on first use and
// not made the default, so that other connections of the process (a host's
// own, the tests') keep SQLite's.
const char* vfsName();

// A file read through the service's VFS, outside any connection, as SQLite
// reads a database file. POSIX locks belong to the process: closing any
// descriptor of a file drops every lock the process holds on it, the write
// lock of a pending transaction included. SQLite's unix layer knows the
// locks its connections hold on each file, and a descriptor closed while
// some are held stays open until the last of them goes; a plain
// open/read/close of a database file that this process may have open would
// release them.
class VfsReader {
public:
    // Opens `path` for reading; ok() tells whether it could.
    explicit VfsReader(const std::string& path);
    ~VfsReader();
    VfsReader(const VfsReader&) = delete;
    VfsReader& operator=(const VfsReader&) = delete;

    bool ok() const { return file_ != nullptr; }
    // SQLite's codes: SQLITE_OK, or an error.
    int size(sqlite3_int64& out);
    // SQLITE_OK, SQLITE_IOERR_SHORT_READ (the rest of `buf` zeroed) or an error.
    int read(void* buf, int n, sqlite3_int64 offset);

private:
    sqlite3_file* file_ = nullptr;
    sqlite3_filename name_ = nullptr;  // a file name as SQLite makes them, alive while the file is open
};

}  // namespace hbr

// Internal to the service library: whether the file a connection has open is
// still what the connection takes it for. Two checks: the length of the file
// against the pages its header promises (a copy cut short), and the name of
// the file (another program renamed, replaced or removed it while it was open).
#pragma once

#include "Export.h"
#include "HBRTypes.h"
#include "ModelSchema.h"

#include <sqlite3.h>

#include <string>

namespace hbr {

// Whether the main file of `db` begins as a SQLite file does: its first 16
// bytes, read through the connection's own file object (never a descriptor of
// our own: closing one would drop the locks this process holds on the file).
// An empty file passes (SQLite's empty database, refused later for want of an
// identity); kCodeNotOurs for any other file, kCodeIO when it cannot be read.
// Needs no lock: the magic text of a SQLite file never changes.
ResultMsg checkHeader(sqlite3* db);

// Whether the file at `path` begins as a SQLite file does, read through the
// service's VFS (hbr::VfsReader), so that a database file this process has
// open keeps its locks; false when it cannot be read.
bool isDatabaseFile(const std::string& path);

// Pages promised beyond the end of the file of `db`: a truncated file
// (kCodeNotOurs, "truncated database file"). A file that cannot be read for a
// lock is reported as busy (kCodeBusy, empty text), a size that cannot be
// taken as kCodeIO.
//
// Call it inside a read transaction whose lock the page count takes: no other
// connection commits (and so grows or shrinks the file) until it ends, so the
// page count and the size are of one moment. Like is compared with like: in
// rollback-journal mode the file holds every page of the database, so the page
// count is compared with the file's size; in WAL mode the newest pages may
// live in the log, so the database size that the main file's own header gives
// (as of the last checkpoint) is compared with the main file's size.
ResultMsg checkLength(sqlite3* db);

// The file's identity (ModelSchema::readIdentity: kCodeNotOurs for a file that
// is not of this service, an empty one among them), then checkLength. Inside
// a read transaction, as checkLength.
ResultMsg checkIdentityAndLength(sqlite3* db, FileIdentity& id);

// True when the name the main file of `db` was opened under no longer names
// that file: it was renamed, removed, or another file was put in its place.
// A write committed then would go into a file that no one finds under the
// name any more. One stat of the name (SQLITE_FCNTL_HAS_MOVED).
HBR_API bool fileMoved(sqlite3* db);  // exported: the scoped transaction is inline

// Why a commit into a moved file was refused, naming the path it was opened
// under.
std::string movedText(const std::string& path);

}  // namespace hbr

#include "FileHelper.h"

#include "FileState.h"
#include "GuardedVfs.h"
#include "LogManager.h"
#include "FileSystem.h"
#include "LockWait.h"
#include "HBRService.h"
#include "Statement.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Source must be a regular file, target must not exist: 0 or a service code.
// `mode` receives the source's permission bits, which the copy takes (less
// the umask, as cp does): whoever may read the file may read its copy.
int checkCopy(const std::string& from, const std::string& to, unsigned& mode) {
    if (FileHelper::hasNulByte(from) || FileHelper::hasNulByte(to)) return kCodeRefused;
    struct stat st {};
    if (from.empty() || ::stat(from.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return kCodeNotFound;
    if (to.empty()) return kCodeRefused;
    struct stat tt {};
    if (::lstat(to.c_str(), &tt) == 0) return kCodeExists;
    mode = static_cast<unsigned>(st.st_mode) & 0777u;
    return kCodeOK;
}

// Copies the database of `src` into `dst` inside one read transaction of the
// source. First the source must be a file of this service (an empty file is
// an empty database to SQLite, and its copy would look like a good backup)
// and as long as its pages (a source cut short would be copied with its
// missing pages as zeros, a damaged copy that looks whole); then it is copied
// under the same lock, so no commit of another connection comes in between.
// `hotJournal` tells that the source could not be read because a crashed
// writer's journal must be rolled back first, which a read-only connection
// may not do.
ResultMsg copyCheckedDatabase(sqlite3* src, sqlite3* dst, bool& hotJournal) {
    hotJournal = false;
    int rc = hbr::execSql(src, "BEGIN");
    if (rc != SQLITE_OK) return hbr::sqliteFailure(src, rc, "reading the source");
    hbr::FileIdentity identity;
    ResultMsg result = hbr::checkIdentityAndLength(src, identity);
    hotJournal = result.code != kCodeOK && sqlite3_extended_errcode(src) == SQLITE_READONLY_ROLLBACK;
    if (result.code == kCodeOK) {
        sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main");
        if (b == nullptr) {
            result = hbr::sqliteFailure(dst, sqlite3_errcode(dst), "beginning the copy");
        } else {
            const int step = sqlite3_backup_step(b, -1);
            sqlite3_backup_finish(b);
            if (step != SQLITE_DONE) result = hbr::sqliteFailure(src, step, "copying");
        }
    }
    hbr::execSql(src, "ROLLBACK");  // a read only: nothing to keep
    return result;
}

// The copy from an open source connection; `readOnly` as it was opened.
ResultMsg copyFrom(const std::string& from, bool readOnly, sqlite3* dst, bool& hotJournal) {
    hotJournal = false;
    sqlite3* src = nullptr;
    ResultMsg r;
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    const int rc = sqlite3_open_v2(from.c_str(), &src, flags, hbr::vfsName());
    if (rc != SQLITE_OK) {
        r = ResultMsg(kCodeIO, std::string("cannot open the source: ") + sqlite3_errstr(rc));
    } else {
        sqlite3_extended_result_codes(src, 1);
        const hbr::AttachedConnection waitForLocks(src, from);  // of other processes on the source
        r = copyCheckedDatabase(src, dst, hotJournal);
        if (r.code == kCodeBusy) r.msg = hbr::busyText(src, from);
    }
    sqlite3_close_v2(src);
    return r;
}

}  // namespace

bool FileHelper::hasNulByte(const std::string& path) { return path.find('\0') != std::string::npos; }

bool FileHelper::isFileExists(std::string path) {
    struct stat st {};
    return !path.empty() && !hasNulByte(path) && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int FileHelper::copyFile(std::string from, std::string to) {
    unsigned mode = 0;
    int rc = checkCopy(from, to, mode);
    if (rc != kCodeOK) return rc;
    // Read through SQLite's file layer: the source may be a database that a
    // session of this process has open, and closing a descriptor of our own
    // would drop that session's locks on it.
    hbr::VfsReader in(from);
    sqlite3_int64 size = 0;
    if (!in.ok() || in.size(size) != SQLITE_OK) return kCodeIO;
    std::string tmp;
    int out = hbr::createTemporary(to, mode, tmp);
    if (out < 0) return kCodeIO;
    rc = kCodeOK;
    char buf[1 << 16];
    for (sqlite3_int64 at = 0; at < size && rc == kCodeOK;) {
        const int n = static_cast<int>(std::min<sqlite3_int64>(sizeof buf, size - at));
        if (in.read(buf, n, at) != SQLITE_OK) {
            rc = kCodeIO;  // an error, or the file was cut meanwhile
            break;
        }
        for (int done = 0; done < n;) {
            ssize_t w = ::write(out, buf + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                rc = kCodeIO;
                break;
            }
            done += static_cast<int>(w);
        }
        at += n;
    }
    if (rc == kCodeOK && ::fsync(out) != 0) rc = kCodeIO;
    if (::close(out) != 0 && rc == kCodeOK) rc = kCodeIO;
    if (rc != kCodeOK) {
        hbr::discardTemporary(tmp);
        return rc;
    }
    return hbr::publishTemporary(tmp, to);
}

int FileHelper::copyDatabaseFile(std::string from, std::string to) {
    unsigned mode = 0;
    int rc = checkCopy(from, to, mode);
    if (rc != kCodeOK) return rc;
    std::string tmp;
    int fd = hbr::createTemporary(to, mode, tmp);
    if (fd < 0) return kCodeIO;
    ::close(fd);  // before SQLite opens the file: closing later would drop its locks
    sqlite3* dst = nullptr;
    ResultMsg r;
    if (sqlite3_open_v2(tmp.c_str(), &dst, SQLITE_OPEN_READWRITE, hbr::vfsName()) != SQLITE_OK) {
        r = ResultMsg(kCodeIO, "cannot open the copy " + tmp);
    } else {
        sqlite3_exec(dst, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
        // Read-only first; a crashed writer's journal beside the source is
        // rolled back as an open of the file does, by a read-write connection
        // (the copy then holds the committed rows only).
        bool hotJournal = false;
        r = copyFrom(from, true, dst, hotJournal);
        if (hotJournal) r = copyFrom(from, false, dst, hotJournal);
    }
    sqlite3_close_v2(dst);
    if (r.code != kCodeOK) {
        hbr::discardTemporary(tmp);
        HBRService::GetLogger()->appendError("FileHelper::copyDatabaseFile()", r.msg + ": " + from);
        return r.code;
    }
    return hbr::publishTemporary(tmp, to);
}

int FileHelper::delFile(std::string path) {
    if (hasNulByte(path)) return kCodeRefused;
    struct stat st {};
    if (path.empty() || ::lstat(path.c_str(), &st) != 0) return kCodeNotFound;
    // Folders are refused here; because lstat was used, a symlink to a folder is not one, and
    // unlink removes the link itself.
    if (S_ISDIR(st.st_mode)) return kCodeRefused;
    return ::unlink(path.c_str()) == 0 ? kCodeOK : kCodeIO;
}

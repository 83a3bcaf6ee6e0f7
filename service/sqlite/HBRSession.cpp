#include "HBRService.h"

#include "FileHelper.h"
#include "FileState.h"
#include "GuardedVfs.h"
#include "LockWait.h"
#include "LogManager.h"
#include "MetaStore.h"
#include "ModelSchema.h"
#include "SessionAccess.h"
#include "SessionEngine.h"
#include "Statement.h"

#include <sqlite3.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <sys/stat.h>

namespace {

// The file must be a regular file. A stat tells its kind; its header is
// read through SQLite once the file is open (hbr::checkHeader), since
// closing a descriptor of our own would drop the locks that this process
// holds on the file.
ResultMsg checkFile(const std::string& path) {
    if (path.empty()) return ResultMsg(kCodeNotFound, "empty database path");
    // The file system would see only the part before the NUL: another file.
    if (path.find('\0') != std::string::npos) return ResultMsg(kCodeRefused, "a NUL byte in the database path");
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        int e = errno;
        if (e == ENOENT || e == ENOTDIR) return ResultMsg(kCodeNotFound, "no such database file: " + path);
        return ResultMsg(kCodeIO, "cannot examine " + path + ": " + std::strerror(e));
    }
    if (!S_ISREG(st.st_mode)) return ResultMsg(kCodeNotOurs, "not a regular file: " + path);
    return ResultMsg();
}

// The file's identity and its length, read under one read lock (released
// before returning).
ResultMsg readIdentityAndLength(sqlite3* db, hbr::FileIdentity& id) {
    const int rc = hbr::execSql(db, "BEGIN");
    if (rc != SQLITE_OK) return hbr::sqliteFailure(db, rc, "reading the file");
    const ResultMsg r = hbr::checkIdentityAndLength(db, id);
    hbr::execSql(db, "ROLLBACK");  // a read only: nothing to keep
    return r;
}

const char* const kRolledBack = "; the pending writes were rolled back and not stored";

// A failed read or write of a file that was moved while open: SQLite refuses
// the first write of a transaction into it ("attempt to write a readonly
// database"), and the service's VFS the log of the file now at its name (an
// I/O error). The reason is the move, and the answer says so.
ResultMsg movedFailure(sqlite3* db, const std::string& path, ResultMsg failed) {
    if ((failed.code == kCodeReadOnly || failed.code == kCodeIO) && hbr::fileMoved(db))
        return ResultMsg(kCodeReadOnly, "refused: " + hbr::movedText(path) + " (" + failed.msg + ")");
    return failed;
}

using hbr::SessionAccess;

}  // namespace

bool SessionAccess::openedOnThisThread(const HBRSession& s) {
    return s.engine_->owner() == std::this_thread::get_id();
}

ResultMsg SessionAccess::wrongThread(const HBRSession& s) {
    return ResultMsg(kCodeRefused, "session of " + s.path_ +
                                       " called from a thread other than the one that opened it; the library is "
                                       "used from one thread");
}

ResultMsg HBRSession::open(const std::string& path, const std::string& configPath, bool readOnly,
                           HBRSession*& out) {
    out = nullptr;
    ResultMsg r = checkFile(path);
    if (r.code != 0) return r;

    sqlite3* db = nullptr;
    int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, hbr::vfsName());
    if (rc != SQLITE_OK) {
        r = hbr::sqliteFailure(db, rc, "opening " + path);
        sqlite3_close_v2(db);
        return r;
    }
    // Before any read of SQLite's own: a file of another kind is not ours
    // (an empty one is SQLite's empty database, refused for want of identity).
    r = hbr::checkHeader(db);
    if (r.code != 0) {
        sqlite3_close_v2(db);
        return ResultMsg(r.code, r.msg + ": " + path);
    }
    sqlite3_extended_result_codes(db, 1);
    hbr::attachLockWait(db, path);

    hbr::FileIdentity id;
    r = readIdentityAndLength(db, id);
    if (r.code != 0) {
        if (r.code == kCodeBusy) r.msg = hbr::busyText(db, path);
        hbr::detachLockWait(db);
        sqlite3_close_v2(db);
        return ResultMsg(r.code, r.code == kCodeBusy ? r.msg : r.msg + ": " + path);
    }
    // After the first read: the pragma needs the schema, and reading it
    // before would wait for a lock a second time.
    hbr::execSql(db, "PRAGMA synchronous = FULL");

    HBRSession* s = new HBRSession();
    s->db_ = db;
    s->engine_ = new hbr::SessionEngine(db);
    s->path_ = path;
    s->configPath_ = configPath;
    s->readOnly_ = readOnly || sqlite3_db_readonly(db, "main") == 1;
    out = s;
    return ResultMsg(0, "");
}

HBRSession::~HBRSession() {
    if (hasPendingWrites()) {
        hbr::execSql(db_, "ROLLBACK");
        HBRService::GetLogger()->appendMsg("WARNING: session closed with pending writes; rolled back: " + path_);
    }
    delete engine_;
    hbr::detachLockWait(db_);
    sqlite3_close_v2(db_);
}

ResultMsg HBRSession::createInstanceDataManager(InstanceDataManager*& out, int flag) {
    out = nullptr;
    if (!SessionAccess::onOwnerThread(*this)) return SessionAccess::wrongThread(*this);
    hbr::FileIdentity id;
    ResultMsg r = hbr::ModelSchema::readIdentity(db_, id);
    if (r.code != 0) return r;
    InstanceDataManager* m = new InstanceDataManager(this);
    m->modelName = id.modelName;
    m->modelCode = id.modelCode;
    m->modelVersion = id.version;
    if (flag != 0) {
        r = m->initialMetaDataCache();
        if (r.code != 0) {
            delete m;
            return r;
        }
    }
    out = m;
    return ResultMsg(0, "");
}

ResultMsg HBRSession::createMetaDataManager(MetaDataManager*& out) {
    out = nullptr;
    if (!SessionAccess::onOwnerThread(*this)) return SessionAccess::wrongThread(*this);
    if (!hbr::MetaStore::hasTables(db_))
        return ResultMsg(kCodeNotOurs, "the file holds no meta model: " + path_);
    out = new MetaDataManager(this);
    return ResultMsg(0, "");
}

ResultMsg HBRSession::beginWrite() {
    if (!SessionAccess::onOwnerThread(*this)) return SessionAccess::wrongThread(*this);
    if (readOnly_) return ResultMsg(kCodeReadOnly, "read-only session: " + path_);
    if (inTxn_ && !sqlite3_get_autocommit(db_)) return ResultMsg();
    if (inTxn_) {
        // SQLite ended the transaction after a failure that did not say so;
        // the next commit reports that its writes were lost.
        inTxn_ = false;
        lostTxn_ = true;
        pendingIds_.clear();
    }
    int rc = hbr::execSql(db_, "BEGIN IMMEDIATE");
    engine_->transactionBegun();
    if (rc != SQLITE_OK) {
        ResultMsg r = hbr::sqliteFailure(db_, rc, "beginning a write on " + path_);
        if (r.code == kCodeBusy) r.msg = hbr::busyText(db_, path_);
        return movedFailure(db_, path_, std::move(r));
    }
    inTxn_ = true;
    ++txnSerial_;
    return ResultMsg();
}

ResultMsg HBRSession::afterFailure(ResultMsg failed) {
    if (inTxn_ && sqlite3_get_autocommit(db_)) {
        // SQLite rolled the whole transaction back (disk full, I/O, a lock
        // it could not wait for): the caller hears it now, not at commit.
        inTxn_ = false;
        pendingIds_.clear();
        failed.msg += kRolledBack;
    }
    if (failed.code == kCodeBusy) failed.msg = hbr::busyText(db_, path_) + " (" + failed.msg + ")";
    return movedFailure(db_, path_, std::move(failed));
}

void HBRSession::noteInsert(long long id) { pendingIds_.push_back(id); }

void HBRSession::setLastSQL(const std::string& sql) {
    if (lastSQL_ != sql) lastSQL_.assign(sql);  // a run of one statement: nothing to copy
}

ResultMsg HBRSession::commit() {
    if (!SessionAccess::onOwnerThread(*this)) return SessionAccess::wrongThread(*this);
    if (lostTxn_) {
        // Writes that SQLite dropped earlier: none of this transaction may
        // be stored as if the whole of it were.
        lostTxn_ = false;
        (void)rollback();  // what is left of it goes; the commit's failure is the answer
        return ResultMsg(kCodeSQLite, "an earlier failure ended the transaction on " + path_ + kRolledBack);
    }
    if (!inTxn_) {
        pendingIds_.clear();
        return ResultMsg(0, "");
    }
    if (sqlite3_get_autocommit(db_)) {
        inTxn_ = false;
        pendingIds_.clear();
        return ResultMsg(kCodeSQLite, "an earlier failure ended the transaction on " + path_ + kRolledBack);
    }
    if (hbr::fileMoved(db_)) {
        // The transaction would be committed into a file that no longer has
        // the name the caller knows it by: reported done, found nowhere.
        (void)rollback();
        return ResultMsg(kCodeReadOnly, "commit refused: " + hbr::movedText(path_) + kRolledBack);
    }
    setLastSQL("COMMIT");
    int rc = hbr::execSql(db_, "COMMIT");
    if (rc != SQLITE_OK) {
        ResultMsg r = hbr::sqliteFailure(db_, rc, "commit on " + path_);
        if (r.code == kCodeBusy) r.msg = "commit failed: " + hbr::busyText(db_, path_);
        // Whatever the cause, none of the transaction may land later.
        if (!sqlite3_get_autocommit(db_)) hbr::execSql(db_, "ROLLBACK");
        inTxn_ = false;
        pendingIds_.clear();
        r.msg += kRolledBack;
        return r;
    }
    std::string text;
    text.reserve(pendingIds_.size() * 8);
    char digits[24];
    for (size_t i = 0; i < pendingIds_.size(); ++i) {
        if (i > 0) text += ';';
        text.append(digits, static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, pendingIds_[i]).ptr - digits));
    }
    inTxn_ = false;
    pendingIds_.clear();
    return ResultMsg(0, text);
}

ResultMsg HBRSession::rollback() {
    if (!SessionAccess::onOwnerThread(*this)) return SessionAccess::wrongThread(*this);
    pendingIds_.clear();
    lostTxn_ = false;
    if (!inTxn_) return ResultMsg(0, "");
    inTxn_ = false;
    if (sqlite3_get_autocommit(db_)) return ResultMsg(0, "");
    setLastSQL("ROLLBACK");
    int rc = hbr::execSql(db_, "ROLLBACK");
    if (rc != SQLITE_OK) return hbr::sqliteFailure(db_, rc, "rollback on " + path_);
    return ResultMsg(0, "");
}

bool HBRSession::hasPendingWrites() const { return inTxn_ && !sqlite3_get_autocommit(db_); }

bool HBRSession::inRowCallback() const { return engine_->inRowCallback(); }

bool HBRSession::isFileAt(const std::string& path) const {
    return !path.empty() && !FileHelper::hasNulByte(path) && hbr::isFileOf(db_, path);
}

std::string HBRSession::getFilePath() const { return path_; }
std::string HBRSession::getLastSQL() const { return lastSQL_; }
bool HBRSession::isReadOnly() const { return readOnly_; }
std::string HBRSession::getConfigDBPath() const { return configPath_; }

ResultMsg HBRSession::beginBatch() {
    if (!SessionAccess::onOwnerThread(*this)) return SessionAccess::wrongThread(*this);
    batchOpen_ = true;
    batchIds_ = pendingIds_.size();
    batchTxn_ = txnSerial_;
    batchSavepoint_ = hasPendingWrites();
    if (!batchSavepoint_) return ResultMsg();
    int rc = hbr::execSql(db_, "SAVEPOINT hbr_batch");
    if (rc != SQLITE_OK) {
        batchOpen_ = false;
        return afterFailure(hbr::sqliteFailure(db_, rc, "beginning a batch on " + path_));
    }
    return ResultMsg();
}

ResultMsg HBRSession::endBatch(bool keep) {
    if (!SessionAccess::onOwnerThread(*this)) return SessionAccess::wrongThread(*this);
    if (!batchOpen_) return ResultMsg();
    batchOpen_ = false;
    // Still the transaction the batch began in (a batch begun outside one is
    // in the one its first write opened)?
    const bool same = hasPendingWrites() && txnSerial_ == batchTxn_ + (batchSavepoint_ ? 0 : 1);
    if (!same) {
        // A commit or rollback ended the batch's transaction: what it
        // committed stays; what came after it is the batch's alone.
        return keep || !hasPendingWrites() ? ResultMsg() : rollback();
    }
    if (!batchSavepoint_) return keep ? ResultMsg() : rollback();
    int rc = hbr::execSql(db_, keep ? "RELEASE hbr_batch" : "ROLLBACK TO hbr_batch; RELEASE hbr_batch");
    if (rc != SQLITE_OK) return afterFailure(hbr::sqliteFailure(db_, rc, "ending a batch on " + path_));
    if (!keep) pendingIds_.resize(batchIds_);
    return ResultMsg();
}

#include "GuardedVfs.h"

#include <sqlite3.h>

#include <sys/stat.h>

#include <cstddef>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace hbr {

namespace {

// One open file: SQLite's own file object lives in the bytes after this one.
struct GuardedFile {
    sqlite3_file base;           // pMethods: kMethods once the real file is open
    sqlite3_file* real;
    bool mainDb;                 // a connection's main database file
    bool shmMapped;              // a shared-memory region was mapped for it
    bool shmRefused;             // the first mapping was refused: the file had moved
};

constexpr size_t kRealOffset = (sizeof(GuardedFile) + 15) & ~size_t(15);

sqlite3_vfs* baseVfs = nullptr;  // SQLite's default, set at registration

GuardedFile* guarded(sqlite3_file* f) { return reinterpret_cast<GuardedFile*>(f); }
sqlite3_file* real(sqlite3_file* f) { return guarded(f)->real; }
const sqlite3_io_methods* realMethods(sqlite3_file* f) { return real(f)->pMethods; }

// Whether the main file's name now names another file, or none.
bool moved(GuardedFile* g) {
    int hasMoved = 0;
    return g->mainDb && g->real->pMethods->xFileControl(g->real, SQLITE_FCNTL_HAS_MOVED, &hasMoved) == SQLITE_OK &&
           hasMoved != 0;
}

// The journals this process made, by name: the file each name had when the
// journal was opened. A journal is deleted by name; when the name holds
// another file by then, that file is another connection's journal.
struct FileId {
    dev_t dev;
    ino_t ino;
};
std::mutex journalsMutex;
std::map<std::string, FileId>& journals() {
    static std::map<std::string, FileId> all;
    return all;
}

bool fileAt(const char* name, FileId& id) {
    struct stat st {};
    if (::stat(name, &st) != 0) return false;
    id = FileId{st.st_dev, st.st_ino};
    return true;
}

// --- the file's methods: SQLite's own, but where a guard applies -------------

int xClose(sqlite3_file* f) { return realMethods(f)->xClose(real(f)); }
int xRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 off) { return realMethods(f)->xRead(real(f), buf, n, off); }
int xWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
    return realMethods(f)->xWrite(real(f), buf, n, off);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) { return realMethods(f)->xTruncate(real(f), size); }
int xSync(sqlite3_file* f, int flags) { return realMethods(f)->xSync(real(f), flags); }
int xFileSize(sqlite3_file* f, sqlite3_int64* size) { return realMethods(f)->xFileSize(real(f), size); }
int xLock(sqlite3_file* f, int lock) { return realMethods(f)->xLock(real(f), lock); }
int xUnlock(sqlite3_file* f, int lock) { return realMethods(f)->xUnlock(real(f), lock); }
int xFileControl(sqlite3_file* f, int op, void* arg) { return realMethods(f)->xFileControl(real(f), op, arg); }
int xSectorSize(sqlite3_file* f) { return realMethods(f)->xSectorSize(real(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return realMethods(f)->xDeviceCharacteristics(real(f)); }

// SQLite asks this when a journal stands beside the file: a journal whose
// writer holds no lock is hot, and SQLite rolls it back into the file and
// deletes it. Beside a moved file the journal is another file's.
int xCheckReservedLock(sqlite3_file* f, int* out) {
    GuardedFile* g = guarded(f);
    const int rc = g->real->pMethods->xCheckReservedLock(g->real, out);
    if (rc == SQLITE_OK && *out == 0 && moved(g)) *out = 1;
    return rc;
}

// The first mapping opens the "-shm" file at the name; for a moved file that
// is the shared memory of the file now at the name.
int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    GuardedFile* g = guarded(f);
    *out = nullptr;
    if (g->real->pMethods->iVersion < 2 || g->real->pMethods->xShmMap == nullptr) return SQLITE_IOERR_SHMMAP;
    if (!g->shmMapped && moved(g)) {
        g->shmRefused = true;
        return SQLITE_IOERR_SHMMAP;
    }
    const int rc = g->real->pMethods->xShmMap(g->real, region, size, extend, out);
    if (rc == SQLITE_OK || (rc & 0xff) == SQLITE_READONLY) g->shmMapped = true;
    return rc;
}

// Without a mapping there is no shared memory to lock or unmap (a file
// stays moved: once refused, a mapping is never made).
bool noSharedMemory(GuardedFile* g) { return g->real->pMethods->iVersion < 2 || g->shmRefused; }

int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
    GuardedFile* g = guarded(f);
    if (noSharedMemory(g)) return SQLITE_IOERR_SHMLOCK;
    return g->real->pMethods->xShmLock(g->real, offset, n, flags);
}

void xShmBarrier(sqlite3_file* f) {
    GuardedFile* g = guarded(f);
    if (!noSharedMemory(g)) g->real->pMethods->xShmBarrier(g->real);
}

int xShmUnmap(sqlite3_file* f, int deleteFlag) {
    GuardedFile* g = guarded(f);
    if (noSharedMemory(g)) return SQLITE_OK;
    return g->real->pMethods->xShmUnmap(g->real, deleteFlag);
}

int xFetch(sqlite3_file* f, sqlite3_int64 off, int n, void** out) {
    if (realMethods(f)->iVersion < 3) {
        *out = nullptr;
        return SQLITE_OK;
    }
    return realMethods(f)->xFetch(real(f), off, n, out);
}

int xUnfetch(sqlite3_file* f, sqlite3_int64 off, void* p) {
    if (realMethods(f)->iVersion < 3) return SQLITE_OK;
    return realMethods(f)->xUnfetch(real(f), off, p);
}

const sqlite3_io_methods kMethods = {
    3,           xClose,      xRead,       xWrite,     xTruncate,   xSync,       xFileSize,
    xLock,       xUnlock,     xCheckReservedLock,      xFileControl, xSectorSize, xDeviceCharacteristics,
    xShmMap,     xShmLock,    xShmBarrier, xShmUnmap,  xFetch,      xUnfetch,
};

// --- the VFS: SQLite's own, with its open and delete guarded -----------------

int vfsOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    GuardedFile* g = guarded(f);
    g->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(f) + kRealOffset);
    g->real->pMethods = nullptr;
    g->mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    g->shmMapped = false;
    g->shmRefused = false;
    const int rc = baseVfs->xOpen(baseVfs, name, g->real, flags, outFlags);
    // SQLite closes the file when pMethods is set, also after a failed open.
    g->base.pMethods = g->real->pMethods != nullptr ? &kMethods : nullptr;
    if (rc == SQLITE_OK && name != nullptr && (flags & SQLITE_OPEN_MAIN_JOURNAL) != 0) {
        FileId id{};
        const bool there = fileAt(name, id);
        std::lock_guard<std::mutex> lock(journalsMutex);
        if (there)
            journals()[name] = id;
        else
            journals().erase(name);
    }
    return rc;
}

int vfsDelete(sqlite3_vfs*, const char* name, int syncDir) {
    {
        std::lock_guard<std::mutex> lock(journalsMutex);
        auto it = journals().find(name);
        if (it != journals().end()) {
            const FileId made = it->second;
            journals().erase(it);
            FileId now{};
            // Another connection's journal, put there after this one's was
            // made (the database was moved meanwhile): not this one's to delete.
            if (fileAt(name, now) && (now.dev != made.dev || now.ino != made.ino)) return SQLITE_OK;
        }
    }
    return baseVfs->xDelete(baseVfs, name, syncDir);
}

int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return baseVfs->xAccess(baseVfs, name, flags, out);
}
int vfsFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return baseVfs->xFullPathname(baseVfs, name, n, out);
}
void* vfsDlOpen(sqlite3_vfs*, const char* name) { return baseVfs->xDlOpen(baseVfs, name); }
void vfsDlError(sqlite3_vfs*, int n, char* out) { baseVfs->xDlError(baseVfs, n, out); }
void (*vfsDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return baseVfs->xDlSym(baseVfs, handle, symbol);
}
void vfsDlClose(sqlite3_vfs*, void* handle) { baseVfs->xDlClose(baseVfs, handle); }
int vfsRandomness(sqlite3_vfs*, int n, char* out) { return baseVfs->xRandomness(baseVfs, n, out); }
int vfsSleep(sqlite3_vfs*, int us) { return baseVfs->xSleep(baseVfs, us); }
int vfsCurrentTime(sqlite3_vfs*, double* out) { return baseVfs->xCurrentTime(baseVfs, out); }
int vfsGetLastError(sqlite3_vfs*, int n, char* out) { return baseVfs->xGetLastError(baseVfs, n, out); }
int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return baseVfs->xCurrentTimeInt64(baseVfs, out); }

const char* const kName = "hbr";

sqlite3_vfs* registerVfs() {
    static sqlite3_vfs vfs{};
    baseVfs = sqlite3_vfs_find(nullptr);
    // The methods below are those of a version-2 VFS, as the unix one is.
    if (baseVfs == nullptr || baseVfs->iVersion < 2) return nullptr;
    vfs.iVersion = 2;
    vfs.szOsFile = static_cast<int>(kRealOffset) + baseVfs->szOsFile;
    vfs.mxPathname = baseVfs->mxPathname;
    vfs.zName = kName;
    vfs.xOpen = vfsOpen;
    vfs.xDelete = vfsDelete;
    vfs.xAccess = vfsAccess;
    vfs.xFullPathname = vfsFullPathname;
    vfs.xDlOpen = vfsDlOpen;
    vfs.xDlError = vfsDlError;
    vfs.xDlSym = vfsDlSym;
    vfs.xDlClose = vfsDlClose;
    vfs.xRandomness = vfsRandomness;
    vfs.xSleep = vfsSleep;
    vfs.xCurrentTime = vfsCurrentTime;
    vfs.xGetLastError = vfsGetLastError;
    vfs.xCurrentTimeInt64 = vfsCurrentTimeInt64;
    return sqlite3_vfs_register(&vfs, 0) == SQLITE_OK ? &vfs : nullptr;
}

}  // namespace

const char* vfsName() {
    static const sqlite3_vfs* const registered = registerVfs();
    // Without it (no default VFS, or an older kind of one) SQLite's default
    // is used as it is.
    return registered != nullptr ? kName : nullptr;
}

VfsReader::VfsReader(const std::string& path) {
    sqlite3_vfs* vfs = sqlite3_vfs_find(vfsName());
    if (vfs == nullptr) return;
    // Opened as a main database file: the unix layer tracks the locks of
    // such files (of any other kind it takes none and keeps no descriptor).
    name_ = sqlite3_create_filename(path.c_str(), "", "", 0, nullptr);
    auto* file = static_cast<sqlite3_file*>(sqlite3_malloc(vfs->szOsFile));
    if (name_ == nullptr || file == nullptr) {
        sqlite3_free(file);
        return;
    }
    std::memset(file, 0, static_cast<size_t>(vfs->szOsFile));
    int outFlags = 0;
    const int rc = vfs->xOpen(vfs, name_, file, SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READONLY, &outFlags);
    if (rc == SQLITE_OK) {
        file_ = file;
        return;
    }
    if (file->pMethods != nullptr) file->pMethods->xClose(file);  // as SQLite does after a failed open
    sqlite3_free(file);
}

VfsReader::~VfsReader() {
    if (file_ != nullptr) {
        file_->pMethods->xClose(file_);
        sqlite3_free(file_);
    }
    sqlite3_free_filename(name_);
}

int VfsReader::size(sqlite3_int64& out) {
    out = 0;
    return file_ != nullptr ? file_->pMethods->xFileSize(file_, &out) : SQLITE_CANTOPEN;
}

int VfsReader::read(void* buf, int n, sqlite3_int64 offset) {
    return file_ != nullptr ? file_->pMethods->xRead(file_, buf, n, offset) : SQLITE_CANTOPEN;
}

}  // namespace hbr

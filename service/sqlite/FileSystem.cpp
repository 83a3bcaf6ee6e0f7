#include "FileSystem.h"

#include "FileHelper.h"
#include "HBRService.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace hbr {

namespace {

const char kTempMark[] = ".tmp-";
const char kJournal[] = "-journal";
const size_t kTagLength = 8;
const size_t kUniqueLength = 6;
const char kUnknownTag[] = "00000000";  // the id space could not be read: never cleaned

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool isAsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The process id space this process runs in: the boot of its machine and its
// pid namespace. A process id means something only in its own space.
const std::string& idSpaceTag() {
    static const std::string tag = [] {
        std::string boot;
        std::ifstream("/proc/sys/kernel/random/boot_id") >> boot;
        char ns[128] = {};
        ssize_t n = ::readlink("/proc/self/ns/pid", ns, sizeof ns - 1);
        if (boot.empty() || n <= 0) return std::string(kUnknownTag);
        unsigned h = 2166136261u;  // FNV-1a
        for (char c : boot + "\n" + std::string(ns, static_cast<size_t>(n)))
            h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        char hex[kTagLength + 1];
        std::snprintf(hex, sizeof hex, "%08x", h);
        return std::string(hex);
    }();
    return tag;
}

// The folder a path's last component is in.
std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The creator's process id when `name` is a temporary name of this id space
// (with or without "-journal"); 0 otherwise.
long creatorOf(const std::string& name) {
    std::string n = name;
    if (endsWith(n, kJournal)) n.resize(n.size() - (sizeof kJournal - 1));
    if (n.size() < kUniqueLength + 1) return 0;
    size_t at = n.size() - kUniqueLength;
    for (size_t i = at; i < n.size(); ++i)
        if (!isAsciiAlnum(n[i])) return 0;
    if (n[--at] != '-') return 0;
    size_t digitsEnd = at;
    while (at > 0 && n[at - 1] >= '0' && n[at - 1] <= '9') --at;
    const size_t digits = digitsEnd - at;
    if (digits == 0 || digits > 10 || n[at] == '0') return 0;
    const long pid = std::strtol(n.substr(at, digits).c_str(), nullptr, 10);
    if (pid <= 0 || pid > INT_MAX) return 0;
    const std::string& tag = idSpaceTag();
    const std::string mark = std::string(kTempMark) + tag + "-";
    if (tag == kUnknownTag || at < mark.size() + 1 || n.compare(at - mark.size(), mark.size(), mark) != 0) return 0;
    return pid;
}

// Six letters or digits, from the system's random source.
std::string uniquePart(std::random_device& random) {
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string out;
    for (size_t i = 0; i < kUniqueLength; ++i) out += kChars[random() % (sizeof kChars - 1)];
    return out;
}

// Syncs the folder's entries; 0 or the errno. A file system that cannot sync
// a folder (EINVAL) keeps its entries as it does.
int syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int rc = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return rc;
}

}  // namespace

std::string entryPath(const std::string& path) {
    std::string p = fs::path(path).lexically_normal().string();
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

bool deletionRefused(const std::string& path) {
    if (path.empty() || path[0] != '/' || FileHelper::hasNulByte(path)) return true;
    for (const auto& part : fs::path(path))
        if (part == "..") return true;
    const std::string lexical = entryPath(path);
    if (lexical == "/") return true;
    // As the file system resolves it: every symlink followed, the last one too.
    std::error_code ec;
    const fs::path resolved = fs::weakly_canonical(lexical, ec);
    if (ec || resolved.empty() || resolved == "/") return true;
    struct stat root {}, here {};
    if (::stat("/", &root) != 0) return true;
    return ::stat(resolved.c_str(), &here) == 0 && here.st_dev == root.st_dev && here.st_ino == root.st_ino;
}

std::string temporaryPrefix(const std::string& finalPath, long pid) {
    if (pid == 0) pid = static_cast<long>(::getpid());
    return finalPath + kTempMark + idSpaceTag() + "-" + std::to_string(pid) + "-";
}

void removeStaleTemporaries(const std::string& finalPath) {
    const std::string folder = folderOf(finalPath);
    DIR* d = ::opendir(folder.c_str());
    if (d == nullptr) return;
    std::vector<std::string> stale;
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        const long pid = creatorOf(name);
        // Only a process that is gone: a running one may be writing its file.
        if (pid == 0 || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        stale.push_back(folder + "/" + name);
    }
    ::closedir(d);
    for (const std::string& path : stale) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
    }
}

int createTemporary(const std::string& finalPath, unsigned mode, std::string& tmp) {
    removeStaleTemporaries(finalPath);
    const std::string prefix = temporaryPrefix(finalPath);
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = prefix + uniquePart(random);
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
        if (fd >= 0) {
            tmp = name;
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    errno = EEXIST;
    return -1;
}

void discardTemporary(const std::string& tmp) {
    ::unlink(tmp.c_str());
    ::unlink((tmp + kJournal).c_str());
}

int publishTemporary(const std::string& tmp, const std::string& finalPath) {
    // The content first: complete on the disk before any name points at it.
    struct stat made {};
    int fd = ::open(tmp.c_str(), O_RDONLY | O_CLOEXEC);
    bool synced = fd >= 0 && ::fsync(fd) == 0 && ::fstat(fd, &made) == 0;
    if (fd >= 0) ::close(fd);
    if (!synced) {
        discardTemporary(tmp);
        return kCodeIO;
    }
    // Never over an existing file: a hard link, or where the file system has
    // none, a rename that refuses to replace.
    if (::link(tmp.c_str(), finalPath.c_str()) == 0) {
        ::unlink(tmp.c_str());
    } else if (errno == EEXIST ||
               ::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, finalPath.c_str(), RENAME_NOREPLACE) != 0) {
        const int rc = errno == EEXIST ? kCodeExists : kCodeIO;
        discardTemporary(tmp);
        return rc;
    }
    if (syncFolder(folderOf(finalPath)) != 0) {
        // The name may not survive a crash: take back what was published.
        struct stat now {};
        if (::lstat(finalPath.c_str(), &now) == 0 && now.st_dev == made.st_dev && now.st_ino == made.st_ino)
            ::unlink(finalPath.c_str());
        discardTemporary(tmp);
        return kCodeIO;
    }
    return kCodeOK;
}

}  // namespace hbr

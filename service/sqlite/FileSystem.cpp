#include "FileSystem.h"

#include "FileHelper.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace hbr {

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

}  // namespace hbr

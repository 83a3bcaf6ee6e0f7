#include "FileSystem.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace hbr {

bool deletionRefused(const std::string& path) {
    if (path.empty() || path[0] != '/') return true;
    if (path.find_first_not_of('/') == std::string::npos) return true;  // "/" however written
    for (const auto& part : fs::path(path))
        if (part == "..") return true;
    return false;
}

}  // namespace hbr

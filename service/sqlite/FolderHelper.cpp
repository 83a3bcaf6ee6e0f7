#include "FileHelper.h"

#include "FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <sys/stat.h>

namespace fs = std::filesystem;

bool FolderHelper::FolderExists(std::string path) {
    std::error_code ec;
    return !path.empty() && !FileHelper::hasNulByte(path) && fs::is_directory(path, ec);
}

int FolderHelper::createDirFolder(std::string path) {
    if (path.empty() || FileHelper::hasNulByte(path)) return -1;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);  // a failure shows in the mkdir below
    // Whether this call made the folder is mkdir's own answer: another
    // process creating the same folder at the same moment gets EEXIST, and
    // only one of the two is told 0.
    if (::mkdir(path.c_str(), 0777) == 0) return 0;
    return errno == EEXIST && fs::is_directory(path, ec) ? 1 : -1;
}

int FolderHelper::DelDir(std::string path) {
    if (hbr::deletionRefused(path)) return -1;
    // The entry the path names, never the target of a symlink: "link/" is the link.
    const std::string entry = hbr::entryPath(path);
    std::error_code ec;
    fs::file_status st = fs::symlink_status(entry, ec);
    // An entry that does not exist counts as deleted and gives 0, so a repeated call succeeds;
    // other errors give -1.
    if (ec || !fs::exists(st)) return ec && ec != std::errc::no_such_file_or_directory ? -1 : 0;
    if (fs::is_symlink(st)) return fs::remove(entry, ec) && !ec ? 0 : -1;  // the link, never its target
    if (!fs::is_directory(st)) return -1;
    fs::remove_all(entry, ec);  // does not follow symlinks inside
    return ec ? -1 : 0;
}

// Squeezes runs of slashes into one and ends the path with one: "a//b" gives "a/b/". An empty path
// stays empty, since adding a slash would turn it into the root.
void FolderHelper::folderPathStrNormalize(std::string& path) {
    if (path.empty()) return;
    std::string out;
    out.reserve(path.size() + 1);
    for (char c : path)
        if (c != '/' || out.empty() || out.back() != '/') out += c;
    if (out.back() != '/') out += '/';
    path = std::move(out);
}

int FolderHelper::FilesInFolder(std::string path, std::vector<std::string>& names) {
    names.clear();
    if (FileHelper::hasNulByte(path)) return -1;
    std::error_code ec;
    fs::directory_iterator it(path, ec), end;
    if (ec) return -1;
    for (; it != end; it.increment(ec)) {
        if (ec) return -1;
        std::error_code e2;
        // Follows symlinks, so a link to a regular file is listed under the link's own name.
        if (it->is_regular_file(e2)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return 0;
}

int FolderHelper::SubFolderPathsR(std::string path, std::vector<std::string>& folders) {
    folders.clear();
    if (FileHelper::hasNulByte(path)) return -1;
    std::error_code ec;
    fs::recursive_directory_iterator it(path, fs::directory_options::skip_permission_denied, ec), end;
    if (ec) return -1;
    for (; it != end; it.increment(ec)) {
        if (ec) return -1;
        std::error_code e2;
        // Symlinks to folders are left out, and the iterator does not descend into them by
        // default, so a link cycle cannot trap the walk.
        if (it->is_directory(e2) && !it->is_symlink(e2)) folders.push_back(it->path().string());
    }
    std::sort(folders.begin(), folders.end());
    return 0;
}

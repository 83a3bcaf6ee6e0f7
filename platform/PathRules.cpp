#include "PathRules.h"

#include "FileHelper.h"
#include "StringHelper.h"

#include <filesystem>
#include <unistd.h>

namespace pathrules {

std::string matchForm(const std::string& folderPath) {
    std::string t = folderPath;
    StringHelper::TrimSpace(t);
    // Blanks are returned as given, since normalising an empty text could turn it into a real
    // folder.
    if (t.empty()) return folderPath;
    FolderHelper::folderPathStrNormalize(t);
    return t;
}

bool isSingleComponent(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

std::string absoluteFolder(const std::string& folderPath) {
    if (folderPath.empty()) return folderPath;
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(folderPath, ec);
    if (ec) return folderPath;
    // Purely lexical: "/a/b/../c" becomes "/a/c/", without resolving symbolic links.
    std::string s = p.lexically_normal().string();
    FolderHelper::folderPathStrNormalize(s);
    return s;
}

void removeFolderIfEmpty(const std::string& folder) {
    if (folder.empty() || FileHelper::hasNulByte(folder)) return;
    (void)::rmdir(folder.c_str());  // refused for a folder that is not empty: that is the point
}

}  // namespace pathrules

// Internal to the service library: the decisions and steps on the file system
// that the file, folder and disk helpers and the creation of database files
// share (the guard of recursive deletion, temporary files and their publishing).
#pragma once

#include <string>

namespace hbr {

// The guard of recursive deletion: true for a path that must never be
// deleted. Refused: "", a relative path, a path holding a NUL byte or a ".."
// component, and the root however it is spelled. The decision is taken on the
// path as the file system resolves it: lexically normalised ("/.", "//.//"),
// with every symlink resolved ("/proc/self/root/", a link to "/"); a folder
// that is the root itself under another name (a bind mount) counts as the
// root too. Only decides; deletes nothing.
bool deletionRefused(const std::string& path);

// The path lexically normalised, without a trailing "/" ("/a/./b//" gives
// "/a/b"): the name of the entry itself, a symlink included, never its target.
std::string entryPath(const std::string& path);

}  // namespace hbr

// Internal to the service library: the decisions and steps on the file system
// that the file, folder and disk helpers and the creation of database files
// share (the guard of recursive deletion, temporary files and their publishing).
#pragma once

#include <string>

namespace hbr {

// The guard of recursive deletion: true for a path that must never be
// deleted ("", "/", relative paths, paths holding a ".." component). Only
// decides; deletes nothing.
bool deletionRefused(const std::string& path);

}  // namespace hbr

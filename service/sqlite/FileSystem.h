// Internal to the service library: the decisions and steps on the file system
// that the file, folder and disk helpers and the creation of database files
// share (the guard of recursive deletion, temporary files and their publishing).
#pragma once

#include "Export.h"

#include <string>

namespace hbr {

// The guard of recursive deletion: true for a path that must never be
// deleted. Refused: "", a relative path, a path holding a NUL byte or a ".."
// component, and the root however it is spelled. The decision is taken on the
// path as the file system resolves it: lexically normalised ("/.", "//.//"),
// with every symlink resolved ("/proc/self/root/", a link to "/"); a folder
// that is the root itself under another name (a bind mount) counts as the
// root too. Only decides; deletes nothing.
HBR_API bool deletionRefused(const std::string& path);

// The path lexically normalised, without a trailing "/" ("/a/./b//" gives
// "/a/b"): the name of the entry itself, a symlink included, never its target.
std::string entryPath(const std::string& path);

// Temporary files (the form is described in FileHelper.h): a new file is
// written under a temporary name beside its final name and published under
// the final name only when it is complete.
//
// The start of a temporary name of this process for `finalPath`:
// finalPath + ".tmp-" + the tag of the process id space + "-" + pid + "-".
// `pid` 0 means this process.
HBR_API std::string temporaryPrefix(const std::string& finalPath, long pid = 0);

// Removes from the folder of `finalPath` every temporary file of the form
// (and its "-journal") whose creating process is no longer running in this
// process id space. Files of other forms, of running processes, of other id
// spaces (another machine, another pid namespace) and anything that is not a
// regular file are left alone.
void removeStaleTemporaries(const std::string& finalPath);

// Removes the stale temporaries of the folder, then creates a new empty
// temporary file for `finalPath` with `mode` (less the umask). Its open
// descriptor (write only), or -1 with errno set; its name goes to `tmp`.
int createTemporary(const std::string& finalPath, unsigned mode, std::string& tmp);

// Publishes the finished temporary file `tmp` under `finalPath` without ever
// replacing anything there: syncs the file, links it under the final name
// (where the file system has no hard links: renames it with RENAME_NOREPLACE;
// where it has neither, nothing is published), removes the temporary name
// and syncs the folder. 0 or a service code: kCodeExists when the final name
// is taken, kCodeIO. On failure `tmp` and its "-journal" are removed and no
// final name is left.
int publishTemporary(const std::string& tmp, const std::string& finalPath);

// Removes a temporary file that is not to be published, with its "-journal".
void discardTemporary(const std::string& tmp);

}  // namespace hbr

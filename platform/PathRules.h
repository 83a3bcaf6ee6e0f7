// Path rules shared by the project, task and project-management records.
#pragma once

#include "Export.h"

#include <list>
#include <string>

namespace pathrules {

// The form in which folder paths are stored and matched: trimmed and
// normalised (one trailing "/"). A path of blanks only is kept as it is.
QEM_API std::string matchForm(const std::string& folderPath);

// A file or folder name that stays one path component: not empty, not "." or
// "..", no "/" and no NUL byte.
bool isSingleComponent(const std::string& name);

// An absolute, lexically normalised form of a folder path ("" stays "").
std::string absoluteFolder(const std::string& folderPath);

// Undoes the folder that a failed project or task creation made: removes it
// only when it is empty, so that nothing another process put there meanwhile
// (its own new file, or the temporary one it is writing) goes with it.
void removeFolderIfEmpty(const std::string& folder);

}  // namespace pathrules

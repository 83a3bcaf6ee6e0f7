// Small dynamic-loading layer (dlopen/dlsym) under the names the library uses.
#pragma once

#include "Export.h"

#include <string>

using HMODULE_T = void*;
using FARPROC_T = void*;

// Loads a shared library by absolute path; null when it cannot be loaded.
HBR_API HMODULE_T LoadLibraryA(const char* absolutePath);
HBR_API FARPROC_T GetProcAddress(HMODULE_T module, const char* name);
// Folder (ending "/") of the shared object that holds `addressInside`, or "".
HBR_API std::string ModuleFolderOf(const void* addressInside);

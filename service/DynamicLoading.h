// Small dynamic-loading layer (dlopen/dlsym) under the names the library uses.
#pragma once

#include <string>

using HMODULE_T = void*;
using FARPROC_T = void*;

// Loads a shared library by absolute path; null when it cannot be loaded.
HMODULE_T LoadLibraryA(const char* absolutePath);
FARPROC_T GetProcAddress(HMODULE_T module, const char* name);
// Folder (ending "/") of the shared object that holds `addressInside`, or "".
std::string ModuleFolderOf(const void* addressInside);

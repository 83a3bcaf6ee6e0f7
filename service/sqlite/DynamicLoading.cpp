/*
 * Loads shared libraries by absolute path, looks up their symbols, and finds the folder of the
 * library that contains a given address.
 */
#include "DynamicLoading.h"

#include <dlfcn.h>

#include <climits>
#include <cstdlib>

HMODULE_T LoadLibraryA(const char* absolutePath) {
    // Never through the search path: only an absolute path is loaded.
    if (absolutePath == nullptr || absolutePath[0] != '/') return nullptr;
    // RTLD_NOW makes an unresolved function fail the load here instead of at its first call.
    return dlopen(absolutePath, RTLD_NOW | RTLD_LOCAL);
}

FARPROC_T GetProcAddress(HMODULE_T module, const char* name) {
    if (module == nullptr || name == nullptr) return nullptr;
    return dlsym(module, name);
}

std::string ModuleFolderOf(const void* addressInside) {
    Dl_info info{};
    if (addressInside == nullptr || dladdr(addressInside, &info) == 0 || info.dli_fname == nullptr) return "";
    char resolved[PATH_MAX];
    std::string file = realpath(info.dli_fname, resolved) != nullptr ? resolved : info.dli_fname;
    size_t slash = file.rfind('/');
    // Keeps the final slash, so a file name can be appended directly: "/opt/a/b.so" gives
    // "/opt/a/".
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

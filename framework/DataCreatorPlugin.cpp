#include "DataCreatorPlugin.h"

#include "DynamicLoading.h"

#include <cstdlib>
#include <map>

namespace {
// Any address inside libQEM_Common.so.
const char kAnchor = 0;

template <class Fn>
Fn entry(HMODULE_T module, const char* name) {
    return reinterpret_cast<Fn>(GetProcAddress(module, name));
}
}  // namespace

std::string DataCreatorPlugin::folder() {
    // The library's own folder does not change while it is loaded; resolving
    // it (a readlink per path component) on every find would cost more than
    // many a find itself.
    static const std::string own = ModuleFolderOf(&kAnchor);
    const char* env = std::getenv("QEM_PLUGIN_DIR");
    std::string dir = (env != nullptr && *env != '\0') ? std::string(env) : own;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

const DataCreatorPlugin* DataCreatorPlugin::load() {
    // One entry per plug-in file loaded so far, keyed by its absolute path.
    static std::map<std::string, DataCreatorPlugin> loaded;
    // The plug-in this thread found last, and the $QEM_PLUGIN_DIR it was
    // found under (the folder depends on nothing else): the next call under
    // the same value is answered without making the path again.
    thread_local const DataCreatorPlugin* last = nullptr;
    thread_local std::string lastDir;
    const char* env = std::getenv("QEM_PLUGIN_DIR");
    const char* dir = env != nullptr ? env : "";
    if (last != nullptr && lastDir == dir) return last;

    const std::string path = folder() + kFileName;
    auto it = loaded.find(path);
    if (it != loaded.end()) {
        last = &it->second;
        lastDir = dir;
        return last;
    }
    if (path.empty() || path.front() != '/') return nullptr;  // never through the search path

    HMODULE_T module = LoadLibraryA(path.c_str());
    if (module == nullptr) return nullptr;
    DataCreatorPlugin plugin;
    plugin.createCreator = entry<CreateDAOObjectCreatorFn>(module, "CreateDAOObjectCreator");
    plugin.getObject = entry<GetDAOObjectFn>(module, "GetDAOObject");
    plugin.destroyCreator = entry<DestroyDAOObjectCreatorFn>(module, "DestroyDAOObjectCreator");
    plugin.getClassNames = entry<GetDAOClassNamesFn>(module, "GetDAOClassNames");
    last = &loaded.emplace(path, plugin).first->second;
    lastDir = dir;
    return last;
}

#include "Record.h"

#include <map>

namespace {
// Keyed by class name, so all() comes out sorted whatever order the static
// initialisers of the libraries ran in.
std::map<std::string, const RecordInfo*>& registry() {
    static std::map<std::string, const RecordInfo*> classes;
    return classes;
}
}  // namespace

bool RecordRegistry::add(const RecordInfo* info) {
    if (info == nullptr || info->className.empty()) return false;
    return registry().emplace(info->className, info).second;
}

std::vector<const RecordInfo*> RecordRegistry::all() {
    std::vector<const RecordInfo*> list;
    list.reserve(registry().size());
    for (const auto& entry : registry()) list.push_back(entry.second);
    return list;
}

const RecordInfo* RecordRegistry::find(const std::string& className) {
    auto it = registry().find(className);
    return it == registry().end() ? nullptr : it->second;
}

// Fuzz target: DAO::transfromMapData with arbitrary maps, on every record class.
//
// Input, as text lines: the first line chooses the record class (its name, or
// any other text, which picks a class by its bytes); every other line is one
// map entry "key=value" (no "=": the whole line is the key, the value empty).
//
// What must hold: nothing crashes; the conversion answers code 0 with a new
// object of the chosen class; the caller's map holds "_ID" afterwards; and the
// map carries a record both ways: the map data of the new object, converted
// again, gives the same map data.
#include "FuzzSupport.h"

#include "DAO.h"
#include "Record.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

const RecordInfo* chooseClass(const std::string& selector) {
    static const std::vector<const RecordInfo*> classes = RecordRegistry::all();
    fuzz::require(!classes.empty(), "no record class is registered");
    if (const RecordInfo* info = RecordRegistry::find(selector)) return info;
    return classes[std::hash<std::string>()(selector) % classes.size()];
}

std::unique_ptr<DAO> converted(DAO& chooser, std::map<std::string, std::string>& data) {
    DAO* out = nullptr;
    ResultMsg r = chooser.transfromMapData(data, out);
    std::unique_ptr<DAO> owned(out);
    fuzz::require(r.code == 0, "transfromMapData failed: " + r.msg);
    fuzz::require(owned != nullptr, "transfromMapData made no object");
    fuzz::require(owned->GetDAOClassName() == chooser.GetDAOClassName(), "transfromMapData made another class");
    fuzz::require(data.count("_ID") == 1, "the map holds no _ID afterwards");
    return owned;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> lines = fuzz::linesOf(data, size);
    const RecordInfo* info = chooseClass(lines.empty() ? "" : lines[0]);
    std::unique_ptr<DAO> chooser(info->create());

    std::map<std::string, std::string> map;
    for (size_t i = 1; i < lines.size(); ++i) {
        size_t eq = lines[i].find('=');
        if (eq == std::string::npos)
            map[lines[i]];
        else
            map[lines[i].substr(0, eq)] = lines[i].substr(eq + 1);
    }

    std::unique_ptr<DAO> first = converted(*chooser, map);
    std::map<std::string, std::string> once;
    fuzz::require(first->toMapData(once).code == 0, "toMapData failed");
    std::map<std::string, std::string> again = once;
    std::unique_ptr<DAO> second = converted(*chooser, again);
    std::map<std::string, std::string> twice;
    fuzz::require(second->toMapData(twice).code == 0, "toMapData failed");
    fuzz::require(once == twice, "map data of " + info->className + " changed on a round trip");
    return 0;
}

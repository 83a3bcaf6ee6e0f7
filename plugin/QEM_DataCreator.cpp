// The record-creating plug-in: makes a default-constructed record of any
// registered record class from its class name. Its class-name table is the
// record registry of libQEM_Common, which every QEM_COLUMNS line fills.
#include "DataCreatorPlugin.h"
#include "Export.h"
#include "Record.h"

#include <type_traits>

struct DAOObjectCreator {};

QEM_PLUGIN_API void CreateDAOObjectCreator(DAOObjectCreator** creator) {
    if (creator != nullptr) *creator = new DAOObjectCreator();
}

QEM_PLUGIN_API void GetDAOObject(DAOObjectCreator* creator, std::string className, DAO*& out) {
    if (creator == nullptr) return;
    const RecordInfo* info = RecordRegistry::find(className);
    if (info != nullptr && info->create != nullptr) out = info->create();
}

QEM_PLUGIN_API void DestroyDAOObjectCreator(DAOObjectCreator* creator) { delete creator; }

QEM_PLUGIN_API void GetDAOClassNames(DAOObjectCreator* creator, std::vector<std::string>& names) {
    if (creator == nullptr) return;
    for (const RecordInfo* info : RecordRegistry::all()) names.push_back(info->className);
}

// The entry points keep the signatures the library calls them with.
static_assert(std::is_same_v<decltype(&CreateDAOObjectCreator), CreateDAOObjectCreatorFn>);
static_assert(std::is_same_v<decltype(&GetDAOObject), GetDAOObjectFn>);
static_assert(std::is_same_v<decltype(&DestroyDAOObjectCreator), DestroyDAOObjectCreatorFn>);
static_assert(std::is_same_v<decltype(&GetDAOClassNames), GetDAOClassNamesFn>);

// The record-creating plug-in (libQEM_DataCreator.so) as the library sees it:
// its entry points and the loader that finds them.
//
// Entry points (extern "C", looked up by name):
//   "CreateDAOObjectCreator"(DAOObjectCreator** creator)   fills the creator handle
//   "GetDAOObject"(creator, class name, DAO*& out)          a new record of that class
//   "DestroyDAOObjectCreator"(creator)                      releases the handle
//   "GetDAOClassNames"(creator, names)                      appends every class it makes
#pragma once

#include "Export.h"

#include <string>
#include <vector>

class DAO;
struct DAOObjectCreator;  // defined by the plug-in

extern "C" {
using CreateDAOObjectCreatorFn = void (*)(DAOObjectCreator** creator);
using GetDAOObjectFn = void (*)(DAOObjectCreator* creator, std::string className, DAO*& out);
using DestroyDAOObjectCreatorFn = void (*)(DAOObjectCreator* creator);
using GetDAOClassNamesFn = void (*)(DAOObjectCreator* creator, std::vector<std::string>& names);
}

class QEM_API DataCreatorPlugin {
public:
    static constexpr const char* kFileName = "libQEM_DataCreator.so";

    // Folder the plug-in is loaded from: $QEM_PLUGIN_DIR when set and not
    // empty, else the folder of libQEM_Common.so itself. Ends with "/". Only an
    // absolute folder is used: the plug-in is never looked up through the
    // library search path.
    static std::string folder();
    // The entry points of the plug-in in folder(); null when it cannot be
    // loaded. A loaded plug-in stays loaded and its entry points are resolved
    // once; a failed load is tried again at the next call.
    static const DataCreatorPlugin* load();

    CreateDAOObjectCreatorFn createCreator = nullptr;
    GetDAOObjectFn getObject = nullptr;
    DestroyDAOObjectCreatorFn destroyCreator = nullptr;
    GetDAOClassNamesFn getClassNames = nullptr;
};

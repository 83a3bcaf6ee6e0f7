// The data models of the config database, derived from the schema tables of
// the registered record classes, and the writer of a new config database.
//
// Models, all at one version:
//   "M_HBRConfig" code "CF"       the config database's own: daoType 0 classes
//   "M_ProjectManage" code "PM"   project management: daoType 1 classes
//   "M_ProjectData" code "PD"     project files: daoType 2 classes
//   "TD" code "TD"                task files: daoType 2 classes
// A table lists its columns in write order, then its BLOB columns (type 4).
#pragma once

#include "Export.h"
#include "HBRService.h"
#include "Record.h"

#include <string>
#include <vector>

class QEM_API ConfigModelBuilder {
public:
    static constexpr int kVersion = 1;

    static MetaTable tableOf(const RecordInfo& info);
    // The model of the config database itself.
    static MetaModelVersion configModel();
    // The models of the other database files: project management, project data, task data.
    static std::vector<MetaModelVersion> fileModels();
    // Writes a new config database at `path` holding every model above; an
    // existing file is refused, and a failed build leaves no file behind.
    static ResultMsg write(const std::string& path);

private:
    static MetaModelVersion model(const char* name, const char* code, const char* description, int daoType);
};

// Helpers of the facade tests: small config databases with a meta model of
// the three data models the facade names, model files at chosen versions, and
// an independent look at a file (through a session of its own).
#pragma once

#include "HBRService.h"
#include "HarboraNew.h"
#include "TestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace facadetest {

// Newest version of each data model that a config database knows (0: unknown).
struct ConfigVersions {
    int projectManage = 1;  // "M_ProjectManage" / "PM"
    int projectData = 1;    // "M_ProjectData" / "PD"
    int task = 1;           // "TD" / "TD"
};

// Table of version 1 of a model; version 2 adds the column "CNote_2" to it and
// the table "T_<stem>Extra_2"; version 3 adds "T_<stem>More_3".
std::string firstTable(const std::string& modelName);
std::string extraTable(const std::string& modelName);  // from version 2 on

// Creates a config database at `path` that knows versions 1..n of each model.
void buildConfig(const std::string& path, ConfigVersions versions = {});
// Adds versions 1..newest of `model` ("M_ProjectManage", "M_ProjectData", "TD"
// or "M_Other") to the meta model of a config database.
void addModelVersions(const std::string& configPath, const std::string& model, int newest);
// Creates `filePath` as a file of `model` at `version`, from the config at `configPath`.
void createModelFile(const std::string& configPath, const std::string& model, int version,
                     const std::string& filePath);

struct FileIdentity {
    int code = -1;  // of opening the file; 0 when it opened
    std::string modelName;
    int version = 0;
};
FileIdentity identityOf(const std::string& path);
// Number of rows of `table` in the file, read through a session of its own; -1
// when the table cannot be read.
int rowCount(const std::string& path, const std::string& table);
// A row of a model's first table, carrying `name`.
ITableData nameRow(const std::string& modelName, const std::string& name);

// Step lines (the appendError form with a code) among the captured lines.
const LogLine* findStep(const qemtest::LogCapture& log, const std::string& location);

// A test in its own folder with a config database "HBRConfig.hbr" in it; the
// facade is built by start() and torn down at the end of the test at the latest.
class SmallConfigTest : public qemtest::TempDirTest {
protected:
    std::string config = dir.file("HBRConfig.hbr");
    std::unique_ptr<HarboraNew> facade;

    void SetUp() override;  // builds the config with `versions`
    void TearDown() override { facade.reset(); }
    void start() { facade = std::make_unique<HarboraNew>(config); }
    virtual ConfigVersions versions() const { return {}; }
};

}  // namespace facadetest

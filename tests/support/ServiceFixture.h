// Service-level test fixture: a temporary config database holding a small
// meta model, and work files created from it. Knows no record class.
//
// Model "M_Fixture" (code "FX"):
//   version 1
//     T_FxItem_1    CCount_1 int (indexed), CName_1 text, CWeight_1 real, CNote_1 text
//     T_FxPart_2    CItemID_2 int (indexed), CSectionID_2 int, CLength_2 real, CName_2 text
//     T_M_FxMeta_3  MKey_3 text, MValue_3 real
//     T_FxBlob_4    CIntData_4 int, CDoubleData_4 blob, CCharData_4 blob
//   version 2: version 1 plus CExtra_1 int and CLabel_1 text at the end of
//     T_FxItem_1, and table T_FxNew_5 (CFlag_5 int, CText_5 text)
// The config database's own model is "M_FixtureConfig" (code "FC"), version 1,
// with one table T_FxDict_9 (CCode_9 int, CName_9 text).
//
// Typical use:
//   class MyTest : public qemtest::ServiceFixtureTest {};
//   TEST_F(MyTest, X) {
//       qemtest::OpenFile work(service, workPath);   // M_Fixture v2, empty
//       work.idm->addITableData(qemtest::makeRow("T_FxItem_1", {{"CCount_1", 1, "3"}}), 1);
//   }
#pragma once

#include "HBRService.h"
#include "TestSupport.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace qemtest {

MetaModelVersion fixtureModel(int version);   // version 1 or 2 of "M_Fixture"
MetaModelVersion fixtureConfigModel();         // "M_FixtureConfig" version 1

// Creates a config database at `path`: the config model, "M_Fixture" versions 1
// and 2, then `extraModels`, all committed.
ResultMsg buildFixtureConfig(const std::string& path, const std::vector<MetaModelVersion>& extraModels = {});

// Creates a work file at `filePath` of a model version recorded in the config
// database at `configPath` (the file is closed again afterwards).
ResultMsg createFixtureWorkFile(const std::string& configPath, const std::string& filePath, int version = 2,
                                const std::string& modelName = "M_Fixture");

// A session and an instance data manager (flag 1) on one file, closed when
// the object goes. `result` tells whether opening worked.
class OpenFile {
public:
    OpenFile(HBRService& service, const std::string& path, bool readOnly = false);
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    explicit operator bool() const { return idm != nullptr; }

    ResultMsg result;
    HBRSession* session = nullptr;
    InstanceDataManager* idm = nullptr;
};

// One filled slot of a row.
struct Cell {
    std::string name;
    int type;
    std::string value;
};
ITableData makeRow(const std::string& table, const std::vector<Cell>& cells);
IQueryCondition cond(std::string column, std::string op, std::string value, std::string connector = "");

// Every row of a table in id order, one line per row ("name=value|..."), for
// comparing a table before and after an operation.
std::string dumpTable(InstanceDataManager& idm, const std::string& table);
// The "id" values of rows, in order.
std::vector<int> rowIds(const std::list<ITableData>& rows);

// Runs in a temporary folder holding "HBRConfig.hbr" (buildFixtureConfig) and
// "work.hbr" (M_Fixture version 2); `service` has the config path set.
class ServiceFixtureTest : public TempDirTest {
protected:
    void SetUp() override;

    HBRService service;
    std::string configPath;
    std::string workPath;
};

// ServiceFixtureTest with "work.hbr" open in `work`.
class WorkFileTest : public ServiceFixtureTest {
protected:
    void SetUp() override;

    std::unique_ptr<OpenFile> work;
};

}  // namespace qemtest

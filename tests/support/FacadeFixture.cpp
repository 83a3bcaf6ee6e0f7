#include "FacadeFixture.h"

#include "ConfigModelBuilder.h"
#include "HBRService.h"
#include "HarboraNew.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace qemtest {

void FacadeTest::SetUp() {
    configPath = dir.file("HBRConfig.hbr");
    std::filesystem::copy_file(QEM_CONFIG_DB, configPath);
    facade = std::make_unique<HarboraNew>(configPath);
}

void FacadeTest::TearDown() { facade.reset(); }

std::string FacadeTest::openNewWorkFile(const std::string& fileName, const std::string& model) {
    ResultMsg r = HarboraNew::createNewHBR(model, fileName, dir.path(), "test work file");
    // EXPECT is used since ASSERT cannot return from a function with a result; the path comes back
    // even after a failure.
    EXPECT_EQ(r.code, 0) << r.msg;
    const std::string path = dir.file(fileName);
    r = HarboraNew::setCurrentWorkDB(path, 1);
    EXPECT_EQ(r.code, 0) << r.msg;
    return path;
}

void addNewerVersion(const std::string& configPath, const std::string& model) {
    MetaModelVersion v2;
    for (const MetaModelVersion& m : ConfigModelBuilder::fileModels())
        if (m.modelName == model) v2 = m;
    ASSERT_EQ(v2.modelName, model);
    v2.version = 2;
    v2.tables.push_back({"T_" + model + "Probe_2", {{"CValue_2", kColInteger}}});
    HBRService service;
    HBRSession* session = nullptr;
    ASSERT_EQ(service.createSession(configPath, session).code, 0);
    std::unique_ptr<HBRSession> sessionOwner(session);
    MetaDataManager* meta = nullptr;
    ASSERT_EQ(session->createMetaDataManager(meta).code, 0);
    std::unique_ptr<MetaDataManager> metaOwner(meta);
    ASSERT_EQ(meta->addModelVersion(v2).code, 0);
    ASSERT_EQ(session->commit().code, 0);
}

}  // namespace qemtest

/*
 * Starts HarboraNew on a private copy of the config database before each test and drops it
 * afterwards; on request it also creates a work file beside that copy and makes it current.
 */
#include "FacadeFixture.h"

#include "HarboraNew.h"

#include <filesystem>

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

}  // namespace qemtest

// A test with a running facade: its own temporary folder, a private copy of
// the generated config database, and HarboraNew started on that copy.
#pragma once

#include "TestSupport.h"

#include <memory>
#include <string>

class HarboraNew;

namespace qemtest {

class FacadeTest : public TempDirTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates `fileName` in the test folder from the newest version of `model`
    // and makes it the current work database.
    std::string openNewWorkFile(const std::string& fileName = "work.VRLP",
                                const std::string& model = "M_ProjectData");

    std::string configPath;
    std::unique_ptr<HarboraNew> facade;
};

// Adds version 2 of a file model (the generated one with a table more) to the
// meta model of the config database: files made before are then older, and
// an open upgrades them.
void addNewerVersion(const std::string& configPath, const std::string& model);

}  // namespace qemtest

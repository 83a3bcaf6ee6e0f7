// A host killed at random moments while it creates files (the
// project-management file at start-up, a project, a task, a copy) leaves no
// file under a final name that is not complete; what it left under temporary
// names carries its process id, and the next creation in that folder removes it.
#include "FacadeFixture.h"
#include "ReliabilitySupport.h"

#include "FileHelper.h"
#include "HBRService.h"
#include "HarboraNew.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <random>
#include <set>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr int kKills = 10;
constexpr auto kLineWait = 20s;   // a helper that reports nothing for this long is stuck
constexpr auto kTimeLimit = 10s;  // for all rounds together

const char* const kProjectManage = "HBRProjectManage.hbr";
// The files of one round of the helper, in the order it creates them.
const std::vector<std::string> kFinals = {kProjectManage, "p.VRLP", "t.vrlt", "p.vrlpBackup"};
const char* const kLog = "HBRService.log";

// Every entry of a folder, by name.
std::set<std::string> entriesOf(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// The working directory set to `folder` while it lives (the project-management
// file is made there), then back to `back`.
struct WorkingDirectory {
    WorkingDirectory(const std::string& folder, std::string back) : back_(std::move(back)) {
        EXPECT_EQ(::chdir(folder.c_str()), 0) << folder;
    }
    ~WorkingDirectory() { EXPECT_EQ(::chdir(back_.c_str()), 0) << back_; }
    std::string back_;
};

class InterruptedCreationTest : public qemtest::FacadeTest {
protected:
    void SetUp() override {
        qemtest::FacadeTest::SetUp();
        facade.reset();
    }

    // A file a host can open as one of ours: complete, with its identity.
    static ResultMsg openAsOurs(const std::string& path) {
        HBRService service;
        HBRSession* session = nullptr;
        ResultMsg r = service.createSession(path, session);
        delete session;
        return r;
    }

    // Redoes the helper's round in `folder` as the next host would: starts the
    // facade there, creates what is missing, and one file more.
    void createAgainIn(const std::string& folder) {
        WorkingDirectory cwd(folder, dir.path());
        facade = std::make_unique<HarboraNew>(configPath);
        ASSERT_NE(HarboraNew::getCurrHBRProjectManageIDM(), nullptr) << HarboraNew::getCurrPlatformStatus();
        if (!fs::exists(folder + "p.VRLP")) {
            ResultMsg r = HarboraNew::createNewHBR("M_ProjectData", "p.VRLP", folder, "p");
            ASSERT_EQ(r.code, 0) << r.msg;
        }
        if (!fs::exists(folder + "t.vrlt")) {
            ResultMsg r = HarboraNew::createNewHBR("TD", "t.vrlt", folder, "t");
            ASSERT_EQ(r.code, 0) << r.msg;
        }
        if (!fs::exists(folder + "p.vrlpBackup")) {
            ASSERT_EQ(FileHelper::copyDatabaseFile(folder + "p.VRLP", folder + "p.vrlpBackup"), 0);
        }
        ResultMsg r = HarboraNew::createNewHBR("M_ProjectData", "after.VRLP", folder, "after");
        ASSERT_EQ(r.code, 0) << r.msg;
        facade.reset();
    }
};

}  // namespace

TEST_F(InterruptedCreationTest, KilledCreationLeavesNoIncompleteFileAndTheNextCreationClearsUp) {
    const unsigned seed = reliability::seedOfRun();
    RecordProperty("seed", static_cast<int>(seed));
    SCOPED_TRACE("QEM_CRASH_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);

    int kills = 0, inCreation = 0, leftovers = 0;
    const auto end = std::chrono::steady_clock::now() + kTimeLimit;
    for (int k = 0; k < kKills && !HasFailure() && std::chrono::steady_clock::now() < end; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        const std::string folder = dir.file("k" + std::to_string(k) + "/");
        fs::create_directories(folder);
        // Wait for 0 to 5 steps, then a little longer: the kill lands in the
        // start-up's creation of the project-management file, in a project's
        // or a task's creation or in a copy.
        const int stepsToWaitFor = static_cast<int>(random() % 6);
        const auto extra = std::chrono::microseconds(random() % 30000);

        reliability::HelperProcess creator({"create", configPath, folder}, dir.path());
        std::string text;
        ASSERT_TRUE(creator.readLine(text, kLineWait)) << "the helper did not start";
        for (int seen = 0; seen < stepsToWaitFor; ++seen)
            ASSERT_TRUE(creator.readLine(text, kLineWait)) << "the helper reported no step";
        std::this_thread::sleep_for(extra);
        const int status = creator.kill();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the helper ended by itself, status " << status;
        ++kills;
        const std::string pid = std::to_string(creator.pid());

        int rounds = 0;
        for (const auto& round : fs::directory_iterator(folder)) {
            const std::string sub = round.path().string() + "/";
            rounds = std::max(rounds, std::stoi(round.path().filename().string()));
            for (const std::string& name : entriesOf(sub)) {
                const std::string path = sub + name;
                if (std::find(kFinals.begin(), kFinals.end(), name) != kFinals.end()) {
                    // Under its final name a file is complete, or it is not there at all.
                    ResultMsg opened = openAsOurs(path);
                    EXPECT_EQ(opened.code, 0) << path << ": " << opened.msg;
                } else if (name != kLog) {
                    // Anything else is a temporary file of the killed helper.
                    ++leftovers;
                    EXPECT_NE(name.find(".tmp-"), std::string::npos) << path;
                    EXPECT_NE(name.find("-" + pid + "-"), std::string::npos) << path << " (pid " << pid << ")";
                }
            }
        }
        ASSERT_GT(rounds, 0);
        const std::string last = folder + std::to_string(rounds) + "/";  // the round the kill landed in
        bool killedInCreation = false;
        for (const std::string& name : entriesOf(last))
            if (name.find(".tmp-") != std::string::npos) killedInCreation = true;
        if (killedInCreation) ++inCreation;

        createAgainIn(last);
        std::set<std::string> expected(kFinals.begin(), kFinals.end());
        expected.insert("after.VRLP");
        std::set<std::string> found = entriesOf(last);
        found.erase(kLog);
        EXPECT_EQ(found, expected) << last;
        for (const std::string& name : kFinals) EXPECT_EQ(openAsOurs(last + name).code, 0) << last + name;
    }
    EXPECT_GE(kills, 5);
    EXPECT_GT(inCreation, 0);
    std::cout << "interrupted creation: " << kills << " kills, " << inCreation << " of them in a creation, "
              << leftovers << " temporary files left and cleared (seed " << seed << ")\n";
}

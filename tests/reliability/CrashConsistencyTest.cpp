// A writer process killed at random moments loses no committed batch and
// leaves no partial one visible.
#include "FacadeFixture.h"
#include "ReliabilitySupport.h"
#include "SectionBatch.h"

#include "FileHelper.h"
#include "HarboraNew.h"
#include "ProjectDAO.h"

#include <chrono>
#include <iostream>
#include <random>
#include <set>
#include <sys/wait.h>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr int kKills = 30;
constexpr auto kLineWait = 20s;  // a writer that reports nothing for this long is stuck
constexpr auto kTimeLimit = 45s;  // for all rounds together

class CrashConsistencyTest : public reliability::HullProjectTest {
protected:
    void SetUp() override {
        reliability::HullProjectTest::SetUp();
        facade.reset();  // the writer has the files to itself
    }

    // The project opened again through the library, as a host would after the crash.
    ResultMsg reopen() {
        facade = std::make_unique<HarboraNew>(configPath);
        return openHull();
    }
};

}  // namespace

TEST_F(CrashConsistencyTest, KilledWriterLosesNoCommitAndShowsNoPartialBatch) {
    const unsigned seed = reliability::seedOfRun();
    RecordProperty("seed", static_cast<int>(seed));
    SCOPED_TRACE("QEM_CRASH_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);

    std::set<int> committed;  // batches whose commit returned in a writer
    int kills = 0, lost = 0, inFlight = 0, next = 1;
    const auto end = std::chrono::steady_clock::now() + kTimeLimit;
    for (int round = 0; round < kKills && !HasFailure() && std::chrono::steady_clock::now() < end; ++round) {
        SCOPED_TRACE("round " + std::to_string(round) + ", first batch " + std::to_string(next));
        // Wait for 0 to 3 commits, then a little longer: the kill lands in the
        // start-up, the project's opening, a batch's saves or its commit.
        const int commitsToWaitFor = static_cast<int>(random() % 4);
        const auto extra = std::chrono::microseconds(random() % 20000);

        reliability::HelperProcess writer({"write", configPath, folder, file, std::to_string(next)}, dir.path());
        std::string text;
        for (int seen = 0; seen < commitsToWaitFor; ++seen) {
            ASSERT_TRUE(writer.readLine(text, kLineWait)) << "the writer reported no commit";
            committed.insert(std::stoi(text));
        }
        std::this_thread::sleep_for(extra);
        const int status = writer.kill();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended by itself, status " << status;
        ++kills;
        while (writer.readLine(text, 1s)) committed.insert(std::stoi(text));
        if (FileHelper::isFileExists(folder + file + "-journal")) ++inFlight;

        ResultMsg opened = reopen();
        ASSERT_EQ(opened.code, 0) << opened.msg;
        EXPECT_EQ(reliability::integrityCheck(folder + file), "ok");
        EXPECT_EQ(reliability::integrityCheck(dir.file("HBRProjectManage.hbr")), "ok");

        const sectionbatch::Census census = sectionbatch::take();
        ASSERT_EQ(census.read.code, 0) << census.read.msg;
        // Batches are written in order: what is there is 1..highest, each complete.
        for (int batch = 1; batch <= census.highest(); ++batch) EXPECT_EQ(census.defectOf(batch), "");
        for (int batch : committed) {
            if (batch > census.highest()) {
                ++lost;
                ADD_FAILURE() << "committed batch " << batch << " is gone";
            }
        }
        next = census.highest() + 1;
        facade.reset();
    }
    EXPECT_GE(kills, 20);
    EXPECT_EQ(lost, 0);
    EXPECT_GT(committed.size(), 0u);
    std::cout << "crash consistency: " << kills << " kills survived, " << committed.size()
              << " commits reported, " << (next - 1) << " batches stored, " << inFlight
              << " kills with a transaction in flight, " << lost << " commits lost (seed " << seed << ")\n";
}

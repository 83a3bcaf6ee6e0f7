// A process that is killed keeps the log lines that matter: its error and
// step lines with everything before them, and every line of an earlier
// second; a process that exits keeps every line.
#include "ReliabilitySupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <vector>

using namespace std::chrono_literals;

namespace {

class LogCrashTest : public qemtest::TempDirTest {};

}  // namespace

TEST_F(LogCrashTest, LinesThatMatterSurviveAKill) {
    struct Case {
        const char* kind;  // the helper's case
        bool killed;
        std::string last;  // the case's own line
    };
    const Case cases[] = {
        {"error", true, " [ERROR] LogHelper::error() | the error line"},
        {"step", true, " [STEP 7] LogHelper::step() | the step line"},
        {"second", true, " [MSG] in the next second"},
        {"exit", false, " [MSG] the last line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string file = dir.file(std::string(c.kind) + ".log");
        reliability::HelperProcess helper({"log", file, c.kind}, dir.path());
        std::string reported;
        ASSERT_TRUE(helper.readLine(reported, 20s)) << "the helper reported nothing";
        EXPECT_EQ(reported, std::string("logged\t0\t") + c.kind);
        const int status = c.killed ? helper.kill() : helper.wait();
        if (c.killed)
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        else
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        EXPECT_EQ(qemtest::logLinesOf(file),
                  (std::vector<std::string>{" [MSG] before 1", " [MSG] before 2", c.last}));
    }
}

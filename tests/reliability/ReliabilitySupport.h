// Helpers of the reliability tests: the helper program in a process of its own,
// and looks at database files through connections of the test's own.
#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

#include "FacadeFixture.h"
#include "HBRTypes.h"

namespace reliability {

// A test with a running facade and the project "hull" created in its folder
// (folder + file, "hull/hull.VRLP").
class HullProjectTest : public qemtest::FacadeTest {
protected:
    void SetUp() override;
    // ProjectDAO::open of the project, as a host opens it.
    ResultMsg openHull();

    std::string folder;
    const std::string file = "hull.VRLP";
};

// A helper program (by default tests/reliability/helper) running in
// `workDir`, its standard output on a pipe. Killed and reaped when the object
// goes.
class HelperProcess {
public:
    HelperProcess(const std::vector<std::string>& args, const std::string& workDir,
                  const char* program = QEM_RELIABILITY_HELPER);
    ~HelperProcess();
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    pid_t pid() const { return pid_; }
    // The next line of output, without its end of line; false at the end of the
    // output or when none came within `timeout`.
    bool readLine(std::string& out, std::chrono::milliseconds timeout);
    // Sends SIGKILL and reaps the process; the wait status.
    int kill();
    // Reaps the process when it has ended by itself; the wait status.
    int wait();

private:
    bool fill(std::chrono::milliseconds timeout);
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
    bool ended_ = false;
    bool reaped_ = false;
    int status_ = 0;
};

// The random seed of a run: QEM_CRASH_SEED when set (to repeat a run), else a
// fresh one.
unsigned seedOfRun();

// Answer of PRAGMA integrity_check on the file, rows joined by "; ".
std::string integrityCheck(const std::string& path);

// Rows of one query through a read-only connection of the test's own, each
// value as text (NULL as ""); none when the query cannot run.
std::vector<std::vector<std::string>> rowsOf(const std::string& path, const std::string& sql);
// "SELECT count(*) FROM " + `from` through rowsOf; -1 when it cannot run.
int rowCount(const std::string& path, const std::string& from);

using qemtest::execSql;

}  // namespace reliability

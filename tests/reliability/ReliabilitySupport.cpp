#include "ReliabilitySupport.h"

#include "ProjectDAO.h"

#include <sqlite3.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <random>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace reliability {

void HullProjectTest::SetUp() {
    qemtest::FacadeTest::SetUp();
    folder = dir.file("hull/");
    ProjectDAO project;
    project.name = "hull";
    project.folderPath = folder;
    project.projectFileName = file;
    ResultMsg created = project.create();
    ASSERT_EQ(created.code, 0) << created.msg;
}

ResultMsg HullProjectTest::openHull() {
    ProjectDAO project;
    project.folderPath = folder;
    project.projectFileName = file;
    return project.open();
}

HelperProcess::HelperProcess(const std::vector<std::string>& args, const std::string& workDir, const char* program) {
    int fds[2];
    // Close-on-exec keeps both pipe ends out of the executed program, except for the copy dup2
    // puts on its standard output. A stray write end held elsewhere would delay the end of output.
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
    // Built before the fork because allocating memory in the child is not async-signal-safe. The
    // pointers borrow from args, which outlives the exec.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        // Only async-signal-safe calls from here to exec.
        if (::dup2(fds[1], STDOUT_FILENO) < 0 || ::chdir(workDir.c_str()) != 0) ::_exit(126);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    out_ = fds[0];
}

HelperProcess::~HelperProcess() {
    if (!reaped_) kill();
    if (out_ >= 0) ::close(out_);
}

// One poll and at most one read. False means a timeout, a poll error or the end of output, and
// only a failed or empty read sets ended_.
bool HelperProcess::fill(std::chrono::milliseconds timeout) {
    if (ended_) return false;
    pollfd p{out_, POLLIN, 0};
    int ready = ::poll(&p, 1, static_cast<int>(timeout.count()));
    if (ready <= 0) return false;
    char buf[4096];
    ssize_t n = ::read(out_, buf, sizeof buf);
    if (n <= 0) {
        ended_ = true;
        return false;
    }
    buffer_.append(buf, static_cast<size_t>(n));
    return true;
}

bool HelperProcess::readLine(std::string& out, std::chrono::milliseconds timeout) {
    // Fixed once, so output arriving in small pieces cannot stretch the total wait.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        size_t end = buffer_.find('\n');
        if (end != std::string::npos) {
            out = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            return true;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // The check for zero or less also keeps a negative timeout from poll, which would then
        // wait forever.
        if (left.count() <= 0 || !fill(left)) return false;
    }
}

int HelperProcess::kill() {
    // Once reaped, the process id may belong to another process, so no signal is sent. A helper
    // that ended unreaped still reports its own exit status here, not SIGKILL.
    if (reaped_) return status_;
    ::kill(pid_, SIGKILL);
    return wait();
}

int HelperProcess::wait() {
    if (reaped_) return status_;
    while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
    }
    reaped_ = true;
    return status_;
}

unsigned seedOfRun() {
    const char* fixed = std::getenv("QEM_CRASH_SEED");
    return fixed != nullptr ? static_cast<unsigned>(std::strtoul(fixed, nullptr, 10)) : std::random_device{}();
}

std::vector<std::vector<std::string>> rowsOf(const std::string& path, const std::string& sql) {
    std::vector<std::vector<std::string>> rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            rows.emplace_back();
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const unsigned char* t = sqlite3_column_text(st, c);
                rows.back().push_back(t != nullptr ? reinterpret_cast<const char*>(t) : "");
            }
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

int rowCount(const std::string& path, const std::string& from) {
    const auto rows = rowsOf(path, "SELECT count(*) FROM " + from);
    return rows.empty() ? -1 : std::atoi(rows[0][0].c_str());
}

std::string integrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                if (!out.empty()) out += "; ";
                out += reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            }
        }
        sqlite3_finalize(st);
        // No row came back, so the connection's error text becomes the answer. An empty result is
        // left for a file that could not be opened.
        if (out.empty()) out = sqlite3_errmsg(db);
    }
    sqlite3_close(db);
    return out;
}

}  // namespace reliability

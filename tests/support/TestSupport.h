// Shared test helpers: every test runs in its own temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LogManager.h"

namespace qemtest {

// Makes a fresh temporary folder, changes the working directory into it for
// the test, restores the old working directory and removes the folder after.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }   // ends with "/"
    std::string file(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
    std::string oldCwd_;
};

// Captures every log line written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    std::vector<LogLine> lines;
    bool hasError(const std::string& location) const;
    bool hasError(const std::string& location, const std::string& text) const;
    int errorCount(const std::string& location) const;
    bool hasMessage(const std::string& text) const;
    bool hasMessagePrefix(const std::string& prefix) const;
};

// Runs `sql` on the file through a connection of the test's own, creating the
// file when it is missing; throws on failure.
void execSql(const std::string& path, const std::string& sql);

// Sets (or, given null, unsets) an environment variable for the life of the
// object, then restores it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value);
    ScopedEnv(const char* name, const std::string& value) : ScopedEnv(name, value.c_str()) {}
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// A test that runs in its own temporary folder.
class TempDirTest : public ::testing::Test {
protected:
    TempDir dir;
};

// Writes `bytes` to a file (for bad-file tests).
void writeFile(const std::string& path, const std::string& bytes);
std::string readFile(const std::string& path);
// The lines of a log file, each without its time stamp (19 characters); a
// last line without its end of line comes marked "(unfinished) ".
std::vector<std::string> logLinesOf(const std::string& path);

}  // namespace qemtest

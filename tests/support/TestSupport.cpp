#include "TestSupport.h"

#include "HBRService.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace qemtest {

TempDir::TempDir() {
    oldCwd_ = fs::current_path().string();
    std::string tmpl = (fs::temp_directory_path() / "qemtest-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so it needs a writable, null-terminated
    // copy. The X's must end the template, hence the slash is added only afterwards.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = std::string(buf.data()) + "/";
    fs::current_path(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // Leave the folder before deleting it. The error code overloads keep the destructor from
    // throwing, so a failed cleanup goes unreported.
    fs::current_path(oldCwd_, ec);
    fs::remove_all(path_, ec);
}

// The logger holds the address of lines, so the destructor must detach it before that member is
// destroyed.
LogCapture::LogCapture() { HBRService::GetLogger()->setMemorySink(&lines); }
LogCapture::~LogCapture() { HBRService::GetLogger()->setMemorySink(nullptr); }

bool LogCapture::hasError(const std::string& location) const {
    for (const auto& l : lines)
        if (l.kind == LogLine::Error && l.location == location) return true;
    return false;
}
bool LogCapture::hasError(const std::string& location, const std::string& text) const {
    for (const auto& l : lines)
        if (l.kind == LogLine::Error && l.location == location && l.text == text) return true;
    return false;
}
int LogCapture::errorCount(const std::string& location) const {
    int n = 0;
    for (const auto& l : lines)
        if (l.kind == LogLine::Error && l.location == location) ++n;
    return n;
}
bool LogCapture::hasMessage(const std::string& text) const {
    for (const auto& l : lines)
        if (l.kind == LogLine::Message && l.text == text) return true;
    return false;
}
bool LogCapture::hasMessagePrefix(const std::string& prefix) const {
    // compare stops at the end of a shorter text, which then counts as no match; an empty prefix
    // matches any message line.
    for (const auto& l : lines)
        if (l.kind == LogLine::Message && l.text.compare(0, prefix.size(), prefix) == 0) return true;
    return false;
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

std::vector<std::string> logLinesOf(const std::string& path) {
    const std::string text = readFile(path);
    std::vector<std::string> lines;
    size_t start = 0;
    // A line of 24 characters yields its last 5, and one of exactly 19 yields an empty string. A
    // shorter one is kept whole and marked, so a missing stamp shows up in a comparison.
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(nl - start >= 19 ? text.substr(start + 19, nl - start - 19)
                                         : "(no time stamp) " + text.substr(start, nl - start));
    if (start != text.size()) lines.push_back("(unfinished) " + text.substr(start));
    return lines;
}

void execSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    char* err = nullptr;
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    std::string why = err != nullptr ? err : sqlite3_errmsg(db);
    sqlite3_free(err);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error(path + ": " + sql + ": " + why);
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) setenv(name, value, 1);
    else unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
}

}  // namespace qemtest

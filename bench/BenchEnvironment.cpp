/*
 * Builds the benchmark's working files on the first get() and keeps them in one shared object
 * until shutDown() deletes it. The constructor moves into a new temporary folder, starts the
 * facade on a copied config database, lets the library create two project files and copies their
 * table definitions into two plain SQLite files. The raw connections come last because they open
 * existing files and create none. Later, useWorkDB() switches the facade between the two project
 * files.
 */
#include "BenchEnvironment.h"

#include "HarboraNew.h"
#include "HBRService.h"
#include "LogManager.h"
#include "RawRecords.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace bench {

namespace {

BenchEnvironment* g_env = nullptr;

std::string makeTempFolder() {
    std::string tmpl = (fs::temp_directory_path() / "qem-bench-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    // mkdtemp replaces the X characters in place, so it needs a writable, null-terminated copy.
    buf.push_back('\0');
    if (mkdtemp(buf.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return std::string(buf.data()) + "/";
}

void check(const ResultMsg& r, const std::string& what) {
    if (r.code != 0) throw std::runtime_error(what + ": " + std::to_string(r.code) + " " + r.msg);
}

// A plain SQLite file with the tables (and their indexes) of the benchmark
// records, exactly as the library declared them in `from`.
void copyShapes(const std::string& from, const std::string& to) {
    sqlite3* dst = nullptr;
    if (sqlite3_open_v2(to.c_str(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot create " + to);
    RawConnection src(from);
    sqlite3_stmt* st = nullptr;
    // Tables sort before indexes because type = 'index' yields 0 or 1, and an index cannot be
    // created before its table. Automatic indexes have a null sql and are left out; SQLite makes
    // them again along with the table.
    sqlite3_prepare_v2(src.db(),
                       "SELECT sql FROM sqlite_master WHERE tbl_name IN (?1, ?2) AND sql IS NOT NULL "
                       "ORDER BY type = 'index', name",
                       -1, &st, nullptr);
    sqlite3_bind_text(st, 1, RawStiffener::kTable, -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 2, RawPlate::kTable, -1, SQLITE_STATIC);
    int statements = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const char* sql = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        if (sqlite3_exec(dst, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("cannot run ") + sql);
        ++statements;
    }
    sqlite3_finalize(st);
    sqlite3_close_v2(dst);
    if (statements < 2) throw std::runtime_error("the library's file lacks the benchmark tables: " + from);
}

}  // namespace

BenchEnvironment& BenchEnvironment::get() {
    // If the constructor throws, g_env stays null, so shutDown() has nothing to delete and a later
    // get() tries again.
    if (g_env == nullptr) g_env = new BenchEnvironment();
    return *g_env;
}

void BenchEnvironment::shutDown() {
    delete g_env;
    g_env = nullptr;
}

BenchEnvironment::BenchEnvironment() {
    oldCwd_ = fs::current_path().string();
    folder = makeTempFolder();
    fs::current_path(folder);
    const std::string config = folder + "HBRConfig.hbr";
    fs::copy_file(QEM_BENCH_CONFIG_DB, config);
    facade_ = std::make_unique<HarboraNew>(config);
    if (HarboraNew::getCurrHBRConfigMDM() == nullptr) throw std::runtime_error("the facade has no config database");

    libWrite = folder + "write.VRLP";
    libRead = folder + "read.VRLP";
    check(HarboraNew::createNewHBR("M_ProjectData", "write.VRLP", folder, "benchmark writes"), "createNewHBR");
    check(HarboraNew::createNewHBR("M_ProjectData", "read.VRLP", folder, "benchmark reads"), "createNewHBR");
    rawWrite = folder + "raw-write.db";
    rawRead = folder + "raw-read.db";
    copyShapes(libWrite, rawWrite);
    copyShapes(libRead, rawRead);

    libWriteRaw = new RawConnection(libWrite);
    libReadRaw = new RawConnection(libRead);
    rawWriteConn = new RawConnection(rawWrite);
    rawReadConn = new RawConnection(rawRead);
    useWorkDB(libWrite);
}

BenchEnvironment::~BenchEnvironment() {
    delete libWriteRaw;
    delete libReadRaw;
    delete rawWriteConn;
    delete rawReadConn;
    facade_.reset();
    HBRService::GetLogger()->flush();
    // The error-code overloads report failures here without throwing out of the destructor. The
    // old working directory is restored first, because the current one is the folder about to be
    // removed.
    std::error_code ec;
    fs::current_path(oldCwd_, ec);
    fs::remove_all(folder, ec);
}

void BenchEnvironment::useWorkDB(const std::string& path) {
    if (current_ == path) return;
    check(HarboraNew::setCurrentWorkDB(path, 1), "setCurrentWorkDB " + path);
    // Recorded after the check, so a failed switch is tried again on the next call instead of
    // being taken as done.
    current_ = path;
}

}  // namespace bench

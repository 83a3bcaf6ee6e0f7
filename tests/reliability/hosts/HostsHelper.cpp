// Helper program of the several-hosts tests: another process on the test's
// files, as a second application of the suite would be.
//
//   hosts_helper hold FILE read|reserve|write MS
//       holds a read transaction (readers block commits), a write
//       transaction (BEGIN IMMEDIATE: others read, their writes wait) or an
//       exclusive lock (everything waits) on FILE through a plain SQLite
//       connection; prints "held" once it has it, releases it after MS
//       milliseconds, prints "released" and ends.
//   hosts_helper writer CONFIG FOLDER FILE TAG SECONDS batch|single
//       a host that opens the project FOLDER + FILE and writes for SECONDS:
//       "batch" saves kBatch panels with save(1), checks the version of its
//       file (HarboraNew::CheckWorkDBVersionType) and commits them through
//       HarboraNew::updateCommit; "single" saves one panel with save(0) and
//       reads all panels between writes. Each unit of work has a key (TAG-n);
//       its panels are named key#k. A unit reported failed is tried again with
//       the same key, as a host would. One line per outcome:
//         done KEY ID,ID,...    the unit was reported stored, with its ids
//         failed KEY CODE MS    the unit was reported failed
//         read ok|failed MS     a FindAll of the panels
//       and at the end "longest MS", the longest single call.
//   hosts_helper reader CONFIG FOLDER FILE SECONDS
//       a host that only reads (FindAll of the panels) for SECONDS; "read"
//       lines and "longest" as above.
//   hosts_helper open CONFIG FOLDER FILE
//       a host that opens the project FOLDER + FILE once and ends; prints
//       "opened CODE TEXT".
//   hosts_helper openloop CONFIG FOLDER FILE SECONDS
//       a host that opens the project FOLDER + FILE again and again for
//       SECONDS (a missing file: each refusal forgets the folder's
//       opened-project records); prints "opening" after the first open and
//       "opens N" at the end.
//   hosts_helper create|createtask CONFIG FOLDER FILE NAME GO
//       a host that creates the project (or task) NAME as FOLDER + FILE;
//       prints "ready" once its facade is up, waits for the file GO to
//       appear (so that several hosts create at the same moment), creates,
//       and prints "created CODE TEXT".
//   hosts_helper crashwrite FILE
//       begins a write on FILE and ends the process without committing or
//       closing: the journal it leaves is hot.
//   hosts_helper walwrite FILE SECONDS
//       another program that puts FILE in WAL mode and, for SECONDS, commits
//       rows that grow the file by about 500 pages, then deletes them
//       (full auto-vacuum: the file shrinks again), and checkpoints after
//       every commit (a plain SQLite connection, automatic checkpoints off);
//       prints "writing" once it has begun and "commits N" at the end.
//   hosts_helper walhold FILE MS
//       another program that puts the project FILE in WAL mode, commits 200
//       panels (automatic checkpoints off: they are only in the "-wal"
//       file), prints "held", keeps the connection open for MS
//       milliseconds, closes it (which checkpoints), prints "released".
//   hosts_helper trywrite FILE ROWS
//       another program that asks once, without waiting, for the write lock
//       of the project FILE (BEGIN IMMEDIATE through a plain SQLite
//       connection): prints "refused" when it cannot have it; otherwise
//       inserts ROWS panels named "other#k", commits and prints "committed"
//       (or "commit failed" and SQLite's text), then closes.
//   hosts_helper rename FROM TO
//       renames FROM to TO, replacing a file at TO (as mv does); ends with 0.
//   hosts_helper remove FILE
//       removes FILE (as rm does); ends with 0.
#include "D2_LongPanelDAO.h"
#include "HarboraNew.h"
#include "OwnedList.h"
#include "ProjectDAO.h"
#include "TaskDAO.h"

#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kBatch = 5;

void say(const std::string& text) {
    const std::string out = text + "\n";
    if (::write(STDOUT_FILENO, out.data(), out.size()) < 0) std::_Exit(6);
}

long long msSince(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

int hold(const std::string& file, const std::string& kind, int ms) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return 3;
    sqlite3_busy_timeout(db, 10000);
    const char* take = kind == "write"     ? "BEGIN EXCLUSIVE"
                       : kind == "reserve" ? "BEGIN IMMEDIATE"
                                           : "BEGIN; SELECT count(*) FROM sqlite_master;";
    if (sqlite3_exec(db, take, nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot lock %s: %s\n", file.c_str(), sqlite3_errmsg(db));
        return 4;
    }
    say("held");
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    say("released");
    return 0;
}

struct Longest {
    long long ms = 0;
    template <class F>
    auto operator()(F&& call) {
        const auto t = Clock::now();
        auto r = call();
        ms = std::max(ms, msSince(t));
        return r;
    }
};

void readPanels(Longest& longest) {
    const auto t = Clock::now();
    OwnedList<D2_LongPanelDAO> panels;
    const ResultMsg r = longest([&] { return D2_LongPanelDAO::FindAll(panels); });
    say(std::string("read ") + (r.code == 0 ? "ok " : "failed ") + std::to_string(msSince(t)));
}

bool openProject(const std::string& folder, const std::string& file) {
    ProjectDAO project;
    project.folderPath = folder;
    project.projectFileName = file;
    ResultMsg opened = project.open();
    if (opened.code != 0) std::fprintf(stderr, "open failed: %d %s\n", opened.code, opened.msg.c_str());
    return opened.code == 0;
}

// One unit of work under `key`: the ids of its panels, or the failure.
ResultMsg writeUnit(const std::string& key, bool batch, Longest& longest, std::string& ids) {
    ids.clear();
    std::vector<D2_LongPanelDAO> panels(batch ? kBatch : 1);
    for (size_t k = 0; k < panels.size(); ++k) {
        panels[k].name = key + "#" + std::to_string(k);
        panels[k].sectionID = 7;
        const ResultMsg saved = longest([&] { return panels[k].save(batch ? 1 : 0); });
        if (saved.code != 0) {
            // A unit that failed half-way leaves nothing for a later commit.
            // The save's failure is what the host reports.
            if (batch) (void)HarboraNew::getCurrentWorkDBIDM()->getPSession()->rollback();
            return saved;
        }
    }
    if (batch) {
        // A look at its own file while its writes are pending, as a host's
        // version check is: it must leave the host's lock in place.
        int versionType = 0;
        (void)HarboraNew::CheckWorkDBVersionType(HarboraNew::getCurrentWorkDB(), versionType);
        const ResultMsg committed = longest([] { return HarboraNew::updateCommit(); });
        if (committed.code != 0) return committed;
        ids = committed.msg;
        for (char& c : ids)
            if (c == ';') c = ',';
        return committed;
    }
    ids = std::to_string(panels[0].ID);
    return ResultMsg();
}

int writer(const std::string& config, const std::string& folder, const std::string& file, const std::string& tag,
           int seconds, const std::string& mode) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    HarboraNew facade(config);
    if (!openProject(folder, file)) return 3;
    const bool batch = mode == "batch";
    Longest longest;
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    for (int n = 1; Clock::now() < end; ++n) {
        const std::string key = tag + "-" + std::to_string(n);
        while (Clock::now() < end) {  // a failed unit is tried again under its key
            const auto t = Clock::now();
            std::string ids;
            const ResultMsg r = writeUnit(key, batch, longest, ids);
            if (r.code == 0) {
                say("done " + key + " " + ids);
                break;
            }
            say("failed " + key + " " + std::to_string(r.code) + " " + std::to_string(msSince(t)));
        }
        if (!batch) readPanels(longest);
    }
    say("longest " + std::to_string(longest.ms));
    return 0;
}

int reader(const std::string& config, const std::string& folder, const std::string& file, int seconds) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    HarboraNew facade(config);
    if (!openProject(folder, file)) return 3;
    Longest longest;
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < end) readPanels(longest);
    say("longest " + std::to_string(longest.ms));
    return 0;
}

int openOnce(const std::string& config, const std::string& folder, const std::string& file) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    HarboraNew facade(config);
    ProjectDAO project;
    project.folderPath = folder;
    project.projectFileName = file;
    const ResultMsg r = project.open();
    say("opened " + std::to_string(r.code) + " " + r.msg);
    return 0;
}

int openLoop(const std::string& config, const std::string& folder, const std::string& file, int seconds) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    HarboraNew facade(config);
    long long opens = 0;
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < end) {
        ProjectDAO project;
        project.folderPath = folder;
        project.projectFileName = file;
        (void)project.open();  // refused for a missing file: the forgetting is the point
        if (++opens == 1) say("opening");
    }
    say("opens " + std::to_string(opens));
    return 0;
}

int create(const std::string& config, const std::string& folder, const std::string& file, const std::string& name,
           const std::string& go, bool task) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    HarboraNew facade(config);
    say("ready");
    const auto end = Clock::now() + std::chrono::seconds(20);
    struct stat st {};
    while (::stat(go.c_str(), &st) != 0) {
        if (Clock::now() > end) return 5;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ResultMsg r;
    if (task) {
        TaskDAO t;
        t.name = name;
        t.folderPath = folder;
        t.taskFileName = file;
        r = t.create();
    } else {
        ProjectDAO p;
        p.name = name;
        p.folderPath = folder;
        p.projectFileName = file;
        r = p.create();
    }
    say("created " + std::to_string(r.code) + " " + r.msg);
    return 0;
}

int crashWrite(const std::string& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return 3;
    // More than the page cache holds: SQLite spills pages into the file
    // itself, after syncing their originals into the journal.
    if (sqlite3_exec(db,
                     "PRAGMA cache_size = 2; BEGIN IMMEDIATE; CREATE TABLE crashed_write (x);"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
                     " INSERT INTO crashed_write SELECT randomblob(400) FROM n;",
                     nullptr, nullptr, nullptr) != SQLITE_OK)
        return 4;
    std::_Exit(0);  // neither commit nor close: the journal stays behind
}

// Another program's connection on `file` (SQLite's own VFS, a busy timeout
// of 10 s) that has run `setup`: 0 when it could not be opened (3) or the
// setup failed (4), with the exit code in `failed`.
sqlite3* plainConnection(const std::string& file, const char* setup, int& failed) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    sqlite3* db = nullptr;
    failed = 3;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 10000);
    failed = 4;
    if (sqlite3_exec(db, setup, nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    failed = 0;
    return db;
}

int walWrite(const std::string& file, int seconds) {
    // Full auto-vacuum: the file shrinks again when the rows go, so it grows
    // and shrinks in turn without filling the disk.
    int failed = 0;
    sqlite3* db = plainConnection(file,
                                  "PRAGMA auto_vacuum = FULL; VACUUM; PRAGMA journal_mode = WAL;"
                                  " PRAGMA wal_autocheckpoint = 0; CREATE TABLE IF NOT EXISTS wal_rows (x);",
                                  failed);
    if (db == nullptr) return failed;
    say("writing");
    long long commits = 0;
    const char* const steps[] = {
        // About 500 new pages: the checkpoint after it grows the main file.
        "BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000)"
        " INSERT INTO wal_rows SELECT randomblob(400) FROM n; COMMIT;",
        "DELETE FROM wal_rows;",
    };
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < end) {
        for (const char* step : steps) {
            if (sqlite3_exec(db, step, nullptr, nullptr, nullptr) != SQLITE_OK) return 5;
            ++commits;
            sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
    }
    sqlite3_close(db);
    say("commits " + std::to_string(commits));
    return 0;
}

int walHold(const std::string& file, int ms) {
    int failed = 0;
    sqlite3* db = plainConnection(file,
                                  "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200)"
                                  " INSERT INTO T_D2_LongPanel_27 (CName_27) SELECT 'wal#' || i FROM n;",
                                  failed);
    if (db == nullptr) return failed;
    say("held");
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    if (sqlite3_close(db) != SQLITE_OK) return 5;
    say("released");
    return 0;
}

int tryWrite(const std::string& file, int rows) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return 3;
    }
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        say("refused");
        sqlite3_close(db);
        return 0;
    }
    const std::string insert = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                               std::to_string(rows) +
                               ") INSERT INTO T_D2_LongPanel_27 (CName_27) SELECT 'other#' || i FROM n; COMMIT";
    if (sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK)
        say("committed");
    else
        say(std::string("commit failed ") + sqlite3_errmsg(db));
    sqlite3_close(db);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() == 4 && a[0] == "hold") return hold(a[1], a[2], std::atoi(a[3].c_str()));
    if (a.size() == 7 && a[0] == "writer") return writer(a[1], a[2], a[3], a[4], std::atoi(a[5].c_str()), a[6]);
    if (a.size() == 5 && a[0] == "reader") return reader(a[1], a[2], a[3], std::atoi(a[4].c_str()));
    if (a.size() == 2 && a[0] == "crashwrite") return crashWrite(a[1]);
    if (a.size() == 3 && a[0] == "walhold") return walHold(a[1], std::atoi(a[2].c_str()));
    if (a.size() == 3 && a[0] == "walwrite") return walWrite(a[1], std::atoi(a[2].c_str()));
    if (a.size() == 3 && a[0] == "trywrite") return tryWrite(a[1], std::atoi(a[2].c_str()));
    if (a.size() == 3 && a[0] == "rename") return std::rename(a[1].c_str(), a[2].c_str()) == 0 ? 0 : 3;
    if (a.size() == 2 && a[0] == "remove") return std::remove(a[1].c_str()) == 0 ? 0 : 3;
    if (a.size() == 4 && a[0] == "open") return openOnce(a[1], a[2], a[3]);
    if (a.size() == 5 && a[0] == "openloop") return openLoop(a[1], a[2], a[3], std::atoi(a[4].c_str()));
    if (a.size() == 6 && (a[0] == "create" || a[0] == "createtask"))
        return create(a[1], a[2], a[3], a[4], a[5], a[0] == "createtask");
    std::fprintf(stderr, "usage: see the top of HostsHelper.cpp\n");
    return 2;
}

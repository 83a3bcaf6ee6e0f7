// Several hosts on one project: other processes (tests/reliability/hosts)
// hold locks, write and read while this one works. What each host is told and
// what the file holds must agree.
#include "D2_LongPanelDAO.h"
#include "DatabaseSlots.h"
#include "FacadeFixture.h"
#include "FileHelper.h"
#include "FolderToDelDAO.h"
#include "HBRService.h"
#include "HarboraNew.h"
#include "OwnedList.h"
#include "ProjectDAO.h"
#include "ProjectOpenedDAO.h"
#include "ReliabilitySupport.h"
#include "SoftwareOperatorDAO.h"
#include "TaskDAO.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <list>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <thread>

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// Another host: the hosts helper in the test's folder.
class Host : public reliability::HelperProcess {
public:
    Host(const std::vector<std::string>& args, const std::string& dir)
        : reliability::HelperProcess(args, dir, QEM_HOSTS_HELPER) {}
    // Waits for the line `want`; false when the helper ended or said nothing.
    bool expect(const std::string& want, std::chrono::milliseconds timeout = 20s) {
        std::string line;
        return readLine(line, timeout) && line == want;
    }
};

// Restores the lock wait of the service when the test ends.
struct BusyWait {
    explicit BusyWait(int ms) : previous(HBRService::getBusyWaitMilliseconds()) {
        HBRService::setBusyWaitMilliseconds(ms);
    }
    ~BusyWait() { HBRService::setBusyWaitMilliseconds(previous); }
    int previous;
};

int panelCount(const std::string& project) { return reliability::rowCount(project, "T_D2_LongPanel_27"); }

class SeveralHostsTest : public reliability::HullProjectTest {
protected:
    void SetUp() override {
        reliability::HullProjectTest::SetUp();
        project = folder + file;
    }

    ResultMsg openProject() { return openHull(); }

    // The host opens the project and commits three panels; then another
    // program renames the file to `away` and puts another project (new,
    // empty) at its name, as a restore does.
    void openMoveAwayAndReplace(const std::string& away) {
        const std::string restoredFolder = dir.file("restored/");
        fs::create_directories(restoredFolder);
        ASSERT_EQ(HarboraNew::createNewHBR("M_ProjectData", "restored.VRLP", restoredFolder, "restored").code, 0);
        ASSERT_EQ(openProject().code, 0);
        for (int k = 0; k < 3; ++k) {
            D2_LongPanelDAO panel;
            panel.name = "committed#" + std::to_string(k);
            ASSERT_EQ(panel.save(0).code, 0);
        }
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"rename", project, away},
              std::vector<std::string>{"rename", restoredFolder + "restored.VRLP", project}}) {
            Host mover(args, dir.path());
            ASSERT_EQ(mover.wait(), 0);
        }
    }

    // Creates the project `name` as "<name>/<name>.VRLP" in the test's
    // folder (the host is on it then); its path.
    std::string newProject(const std::string& name) {
        ProjectDAO p;
        p.name = name;
        p.folderPath = dir.file(name + "/");
        p.projectFileName = name + ".VRLP";
        const ResultMsg r = p.create();
        EXPECT_EQ(r.code, 0) << r.msg;
        return p.folderPath + p.projectFileName;
    }
    // Creates the task `name` as folder + "tasks/<name>/<name>.vrlt"; its path.
    std::string newTask(const std::string& name) {
        TaskDAO t = taskNamed(name);
        const ResultMsg r = t.create();
        EXPECT_EQ(r.code, 0) << r.msg;
        return t.folderPath + t.taskFileName;
    }
    // TaskDAO::open of that task, as a host opens it.
    ResultMsg openTask(const std::string& name) { return taskNamed(name).open(); }

    std::string project;

private:
    TaskDAO taskNamed(const std::string& name) const {
        TaskDAO t;
        t.name = name;
        t.folderPath = folder + "tasks/" + name + "/";
        t.taskFileName = name + ".vrlt";
        return t;
    }
};

int seconds() {
    const char* s = std::getenv("QEM_HOSTS_SECONDS");
    return s != nullptr ? std::max(1, std::atoi(s)) : 3;
}

// What one host said.
struct Outcome {
    std::map<std::string, std::vector<int>> done;  // key -> ids, in panel order
    std::set<std::string> failedKeys;
    int failures = 0, reads = 0, failedReads = 0;
    long long longest = -1;
};

void readOutcome(Host& host, Outcome& out) {
    std::string line;
    while (host.readLine(line, 60s)) {
        std::istringstream in(line);
        std::string what, key;
        in >> what;
        if (what == "done") {
            std::string ids;
            in >> key >> ids;
            std::vector<int>& v = out.done[key];
            std::istringstream list(ids);
            for (std::string id; std::getline(list, id, ',');) v.push_back(std::atoi(id.c_str()));
        } else if (what == "failed") {
            in >> key;
            out.failedKeys.insert(key);
            ++out.failures;
        } else if (what == "read") {
            std::string state;
            in >> state;
            ++out.reads;
            if (state != "ok") ++out.failedReads;
        } else if (what == "longest") {
            in >> out.longest;
        }
    }
}

}  // namespace

TEST_F(SeveralHostsTest, TwoWritersAndAReaderAgreeWithTheFile) {
    facade.reset();  // the three hosts have the files to themselves
    const std::string secs = std::to_string(seconds());
    Host batches({"writer", configPath, folder, file, "A", secs, "batch"}, dir.path());
    Host singles({"writer", configPath, folder, file, "B", secs, "single"}, dir.path());
    Host reader({"reader", configPath, folder, file, secs}, dir.path());
    Outcome a, b, r;
    readOutcome(batches, a);
    readOutcome(singles, b);
    readOutcome(reader, r);
    EXPECT_EQ(batches.wait(), 0);
    EXPECT_EQ(singles.wait(), 0);
    EXPECT_EQ(reader.wait(), 0);

    // name -> stored ids
    std::map<std::string, std::vector<int>> stored;
    for (const auto& row : reliability::rowsOf(project, "SELECT id, CName_27 FROM T_D2_LongPanel_27"))
        stored[row[1]].push_back(std::atoi(row[0].c_str()));

    int duplicates = 0, storedThoughFailed = 0, missing = 0, doneCommits = 0, failedCommits = 0;
    size_t rowsReported = 0;
    for (const Outcome* o : {&a, &b}) {
        doneCommits += static_cast<int>(o->done.size());
        failedCommits += o->failures;
        for (const auto& [key, ids] : o->done) {
            rowsReported += ids.size();
            for (size_t k = 0; k < ids.size(); ++k) {
                auto it = stored.find(key + "#" + std::to_string(k));
                if (it == stored.end() || it->second != std::vector<int>{ids[k]}) ++missing;
            }
        }
        for (const std::string& key : o->failedKeys)
            if (!o->done.count(key))
                for (int k = 0; k < 5; ++k) storedThoughFailed += static_cast<int>(stored.count(key + "#" + std::to_string(k)));
    }
    size_t rowsStored = 0;
    for (const auto& [name, ids] : stored) {
        rowsStored += ids.size();
        if (ids.size() > 1) duplicates += static_cast<int>(ids.size() - 1);
    }
    std::printf("several hosts, %s s: commits reported done %d, reported failed %d, rows stored %zu, "
                "duplicates %d, rows stored although reported failed %d, reads %d (failed %d), "
                "longest call %lld ms (batch writer %lld, single writer %lld, reader %lld)\n",
                secs.c_str(), doneCommits, failedCommits, rowsStored, duplicates, storedThoughFailed,
                a.reads + b.reads + r.reads, a.failedReads + b.failedReads + r.failedReads,
                std::max({a.longest, b.longest, r.longest}), a.longest, b.longest, r.longest);

    EXPECT_GT(a.done.size(), 0u);
    EXPECT_GT(b.done.size(), 0u);
    EXPECT_GT(r.reads, 0);
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(duplicates, 0);
    EXPECT_EQ(storedThoughFailed, 0);
    EXPECT_EQ(rowsStored, rowsReported);  // nothing stored that no host was told of
    EXPECT_EQ(a.failedReads + b.failedReads + r.failedReads, 0);
    EXPECT_EQ(reliability::integrityCheck(project), "ok");
}

// Opening or copying a file that another process has locked: within the wait
// it works; past it, busy naming the file (never "not ours").
TEST_F(SeveralHostsTest, OpeningOrCopyingALockedFileWaitsThenReportsBusy) {
    facade.reset();
    const std::function<ResultMsg(const std::string&)> open = [this](const std::string&) {
        HBRService service;
        HBRSession* session = nullptr;
        ResultMsg r = service.createSession(project, session);
        delete session;
        return r;
    };
    const std::function<ResultMsg(const std::string&)> copy = [this](const std::string& to) {
        const int code = FileHelper::copyDatabaseFile(project, to);
        return ResultMsg(code, code == 0 ? "" : project);
    };
    struct Case {
        const char* what;
        const std::function<ResultMsg(const std::string&)>& op;
        int holdMs, waitMs, code;
    };
    const Case cases[] = {
        {"open", open, 300, 5000, kCodeOK},
        {"open", open, 2000, 100, kCodeBusy},
        {"copy", copy, 300, 5000, kCodeOK},
        {"copy", copy, 2000, 100, kCodeBusy},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.holdMs));
        BusyWait wait(c.waitMs);
        Host holder({"hold", project, "write", std::to_string(c.holdMs)}, dir.path());
        ASSERT_TRUE(holder.expect("held"));
        const ResultMsg r = c.op(dir.file("copy" + std::to_string(++n) + ".VRLP"));
        EXPECT_EQ(r.code, c.code) << r.msg;
        if (c.code != kCodeOK) {
            EXPECT_NE(r.msg.find(project), std::string::npos) << r.msg;
        }
        EXPECT_TRUE(holder.expect("released"));
    }
}

// A commit that a reader in another process blocks past the wait stores
// nothing and leaves nothing pending; the host's retry stores the write once.
TEST_F(SeveralHostsTest, ACommitBlockedPastTheWaitStoresNothingAndTheRetryStoresOnce) {
    ASSERT_EQ(openProject().code, 0);
    D2_LongPanelDAO kept;
    kept.name = "kept";
    ASSERT_EQ(kept.save(0).code, 0);

    struct Case {
        const char* what;
        std::function<ResultMsg()> write;
        int panelsAfter;  // once the write is stored
    };
    D2_LongPanelDAO single, first, second;
    const Case cases[] = {
        {"save(0)", [&] { return single.save(0); }, 2},
        {"save(1) twice and updateCommit",
         [&] {
             ResultMsg r = first.save(1);
             if (r.code == 0) r = second.save(1);
             return r.code == 0 ? HarboraNew::updateCommit() : r;
         },
         4},
        {"delself(0)", [&] { return kept.delself(0); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = panelCount(project);
        {
            BusyWait wait(100);
            Host reader({"hold", project, "read", "1500"}, dir.path());
            ASSERT_TRUE(reader.expect("held"));
            const ResultMsg r = c.write();
            EXPECT_EQ(r.code, kCodeBusy) << r.msg;
            EXPECT_NE(r.msg.find("rolled back"), std::string::npos) << r.msg;
            EXPECT_FALSE(HarboraNew::getCurrentWorkDBIDM()->getPSession()->hasPendingWrites());
            EXPECT_EQ(panelCount(project), before);
            EXPECT_TRUE(reader.expect("released"));
        }
        // Nothing waits for a later commit either.
        ASSERT_EQ(HarboraNew::updateCommit().code, 0);
        EXPECT_EQ(panelCount(project), before);

        const ResultMsg retried = c.write();
        ASSERT_EQ(retried.code, 0) << retried.msg;
        EXPECT_EQ(panelCount(project), c.panelsAfter);
    }
    EXPECT_EQ(reliability::integrityCheck(project), "ok");
}

// Start-up meets a project-management file that another host has locked:
// within the wait it opens; past it the facade starts without it and the
// first call that needs it opens it again.
TEST_F(SeveralHostsTest, StartUpWaitsForALockedProjectManagementFileOrOpensItLater) {
    facade.reset();
    const std::string pm = dir.file("HBRProjectManage.hbr");
    struct Case {
        int holdMs, waitMs;
        bool openAtStart;
    };
    for (const Case& c : {Case{1000, 5000, true}, Case{1500, 100, false}}) {
        SCOPED_TRACE(c.holdMs);
        BusyWait wait(c.waitMs);
        Host holder({"hold", pm, "write", std::to_string(c.holdMs)}, dir.path());
        ASSERT_TRUE(holder.expect("held"));
        qemtest::LogCapture log;
        HarboraNew started(configPath);
        EXPECT_EQ(HarboraNew::getCurrPlatformStatus(), "OK");
        EXPECT_EQ(log.hasMessagePrefix("启动时数据库被其他进程锁定"), !c.openAtStart);
        ASSERT_TRUE(holder.expect("released"));
        EXPECT_NE(HarboraNew::getCurrHBRProjectManageIDM(), nullptr);
        EXPECT_EQ(log.hasMessagePrefix("启动时被锁定的数据库已重新打开"), !c.openAtStart);
        // The project-management file works: a project opens and is recorded.
        ResultMsg opened = openProject();
        EXPECT_EQ(opened.code, 0) << opened.msg;
    }
}

// The same past the wait, but the first call after start-up that needs the
// project-management file is a record's: the record framework's database
// slot opens it through the facade, and the record is stored.
TEST_F(SeveralHostsTest, ARecordOpensTheProjectManagementFileThatStartUpFoundLocked) {
    facade.reset();
    const std::string pm = dir.file("HBRProjectManage.hbr");
    BusyWait wait(100);
    Host holder({"hold", pm, "write", "1500"}, dir.path());
    ASSERT_TRUE(holder.expect("held"));
    qemtest::LogCapture log;
    HarboraNew started(configPath);
    EXPECT_TRUE(log.hasMessagePrefix("启动时数据库被其他进程锁定"));
    ASSERT_TRUE(holder.expect("released"));

    SoftwareOperatorDAO op;
    op.name = "operator after the lock";
    const ResultMsg saved = op.save(0);
    ASSERT_EQ(saved.code, 0) << saved.msg;
    EXPECT_GT(op.ID, 0);
    EXPECT_TRUE(log.hasMessagePrefix("启动时被锁定的数据库已重新打开"));
    EXPECT_EQ(reliability::rowsOf(pm, "SELECT count(*) FROM " + SoftwareOperatorDAO::schema().tableName),
              (std::vector<std::vector<std::string>>{{"1"}}));
}

// A task file whose writer crashed left a hot journal: the listing rolls it
// back and lists the task; a file that cannot be read is named, not skipped.
TEST_F(SeveralHostsTest, TaskListingRecoversACrashJournalAndReportsUnreadableFiles) {
    ASSERT_EQ(openProject().code, 0);
    for (const char* name : {"fore", "aft"}) ASSERT_FALSE(newTask(name).empty());
    ASSERT_EQ(openProject().code, 0);
    const std::string crashed = folder + "tasks/fore/fore.vrlt";
    {
        Host writer({"crashwrite", crashed}, dir.path());
        EXPECT_EQ(writer.wait(), 0);
    }
    ASSERT_TRUE(fs::exists(crashed + "-journal"));

    struct Case {
        const char* what;
        bool brokenFile;
    };
    for (const Case& c : {Case{"crash journal", false}, Case{"and a broken task file", true}}) {
        SCOPED_TRACE(c.what);
        const std::string broken = folder + "tasks/broken/broken.vrlt";
        if (c.brokenFile) {
            fs::create_directories(folder + "tasks/broken");
            qemtest::writeFile(broken, "not a task file, not a database");
        }
        ProjectDAO p;
        p.folderPath = folder;
        p.projectFileName = file;
        OwnedList<TaskDAO> tasks;
        const ResultMsg r = p.getTaskList(tasks);
        std::set<std::string> names;
        for (TaskDAO* t : tasks) names.insert(t->name);
        EXPECT_EQ(names, (std::set<std::string>{"aft", "fore"}));
        if (c.brokenFile) {
            EXPECT_NE(r.code, 0);
            EXPECT_NE(r.msg.find(broken), std::string::npos) << r.msg;
        } else {
            EXPECT_EQ(r.code, 0) << r.msg;
        }
        EXPECT_EQ(HarboraNew::getCurrentWorkDB(), project);
    }
    // The crashed write was rolled back, not kept.
    EXPECT_FALSE(fs::exists(crashed + "-journal"));
    EXPECT_TRUE(reliability::rowsOf(crashed, "SELECT name FROM sqlite_master WHERE name = 'crashed_write'").empty());
    EXPECT_EQ(reliability::integrityCheck(crashed), "ok");
}

namespace {

// "WORD CODE TEXT" as the hosts helper prints it.
struct Said {
    int code = -1;
    std::string text;
};

bool readSaid(Host& host, const std::string& word, Said& out) {
    std::string line;
    if (!host.readLine(line, 60s) || line.compare(0, word.size() + 1, word + " ") != 0) return false;
    std::istringstream in(line.substr(word.size() + 1));
    in >> out.code;
    std::getline(in >> std::ws, out.text);
    return true;
}

}  // namespace

// A project that another host keeps committing to grows while it is opened:
// every open succeeds or, past the lock wait, is refused as busy; none takes
// the growing file for a damaged one.
TEST_F(SeveralHostsTest, OpensBesideAWriterAreNeverRefusedAsDamaged) {
    facade.reset();
    const int secs = seconds();
    Host writer({"writer", configPath, folder, file, "W", std::to_string(secs), "batch"}, dir.path());
    int commits = 0;
    // Reads what the writer said for up to `span` (to its end with 60 s).
    auto drain = [&](std::chrono::milliseconds span) {
        const auto until = std::chrono::steady_clock::now() + span;
        for (std::string line; std::chrono::steady_clock::now() < until && writer.readLine(line, 5ms);)
            if (line.compare(0, 5, "done ") == 0) ++commits;
    };
    std::string first;
    ASSERT_TRUE(writer.readLine(first, 30s));  // writing has begun

    int opens = 0, busy = 0;
    std::vector<std::string> refused;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(secs);
    while (std::chrono::steady_clock::now() < end) {
        // A few hosts open at once, each in a process of its own.
        std::vector<std::unique_ptr<Host>> openers;
        for (int k = 0; k < 4; ++k)
            openers.push_back(
                std::make_unique<Host>(std::vector<std::string>{"open", configPath, folder, file}, dir.path()));
        for (auto& opener : openers) {
            Said said;
            ASSERT_TRUE(readSaid(*opener, "opened", said));
            EXPECT_EQ(opener->wait(), 0);
            ++opens;
            if (said.code == kCodeBusy || said.text.find("is locked by another process") != std::string::npos) {
                ++busy;
            } else if (said.code != 0) {
                refused.push_back(std::to_string(said.code) + " " + said.text);
            }
            drain(10ms);  // keeps the writer from blocking on a full pipe
        }
    }
    drain(60s);
    EXPECT_EQ(writer.wait(), 0);
    std::printf("opens beside a writer, %d s: %d opens, %d refused for a lock, %zu refused otherwise; "
                "%d commits of the writer\n",
                secs, opens, busy, refused.size(), commits);
    EXPECT_GT(opens, 0);
    EXPECT_GT(commits, 0);
    for (const std::string& r : refused) ADD_FAILURE() << "refused: " << r;
    EXPECT_EQ(reliability::integrityCheck(project), "ok");
}

// Hosts creating in one new folder at the same moment: of two creating the
// same project (or task), one wins and keeps its file, the other is refused
// and removes nothing; a host creating another project there is untouched.
TEST_F(SeveralHostsTest, CreatingInOneNewFolderAtOnceRemovesNothingOfAnotherHost) {
    facade.reset();
    const int rounds = 20;
    int roundsAllOnDisk = 0, losersExists = 0, losersRefusedEarly = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string n = std::to_string(round);
        const std::string projects = dir.file("new" + n + "/projects/");
        const std::string tasks = dir.file("new" + n + "/tasks/");
        const std::string go = dir.file("go" + n);
        struct Creator {
            const char* kind;
            std::string folder, file, name;
        };
        const std::vector<Creator> creators = {
            {"create", projects, "same.VRLP", "Same"},    {"create", projects, "same.VRLP", "Same"},
            {"create", projects, "other.VRLP", "Other"},  {"createtask", tasks, "same.vrlt", "Task"},
            {"createtask", tasks, "same.vrlt", "Task"},
        };
        std::vector<std::unique_ptr<Host>> hosts;
        for (const Creator& c : creators)
            hosts.push_back(std::make_unique<Host>(
                std::vector<std::string>{c.kind, configPath, c.folder, c.file, c.name, go}, dir.path()));
        for (auto& h : hosts) ASSERT_TRUE(h->expect("ready"));
        qemtest::writeFile(go, "");
        std::vector<Said> said(hosts.size());
        for (size_t k = 0; k < hosts.size(); ++k) {
            ASSERT_TRUE(readSaid(*hosts[k], "created", said[k])) << creators[k].kind;
            EXPECT_EQ(hosts[k]->wait(), 0);
        }

        bool allOnDisk = true;
        for (size_t k = 0; k < hosts.size(); ++k)
            if (said[k].code == 0 && !fs::exists(creators[k].folder + creators[k].file)) allOnDisk = false;
        roundsAllOnDisk += allOnDisk ? 1 : 0;

        // Each pair of same-file creators: one winner, one refusal for the
        // file that the winner made (found by the creation itself, code 5,
        // or by a test of the file before it: the project's or, when the
        // loser waited for the project-management file's lock meanwhile,
        // the facade's creation's, "该.hbr文件已经存在").
        for (size_t a : {size_t(0), size_t(3)}) {
            const Said* winner = said[a].code == 0 ? &said[a] : &said[a + 1];
            const Said* loser = winner == &said[a] ? &said[a + 1] : &said[a];
            EXPECT_EQ(winner->code, 0) << winner->text;
            if (loser->code == kCodeExists) {
                ++losersExists;
            } else {
                EXPECT_EQ(loser->code, 1) << loser->text;
                EXPECT_TRUE(loser->text.find("已存在") != std::string::npos ||
                            loser->text.find("已经存在") != std::string::npos)
                    << loser->text;
                ++losersRefusedEarly;
            }
            const std::string path = creators[a].folder + creators[a].file;
            EXPECT_EQ(reliability::integrityCheck(path), "ok");
            const char* table = a == 0 ? "T_Project_1" : "T_TaskInfo_1";
            EXPECT_EQ(reliability::rowsOf(path, std::string("SELECT count(*) FROM ") + table),
                      (std::vector<std::vector<std::string>>{{"1"}}));
        }
        EXPECT_EQ(said[2].code, 0) << said[2].text;
        EXPECT_TRUE(fs::exists(projects + "other.VRLP"));
    }
    std::printf("three hosts creating in one new folder, %d rounds: %d with every reported creation on disk; "
                "same-file losers refused by the creation (code 5) %d, by the test before it (code 1) %d\n",
                rounds, roundsAllOnDisk, losersExists, losersRefusedEarly);
    EXPECT_EQ(roundsAllOnDisk, rounds);
}

// Another program puts a backup in the place of a project that a host has
// open (rename onto its name), removes it, or renames it, while the host has
// writes pending: the host's commit is refused and hands out no id, and no
// file holds the pending rows; the next opener finds no journal of them.
TEST_F(SeveralHostsTest, ACommitIntoAFileReplacedRemovedOrRenamedIsRefused) {
    ProjectDAO replacement;
    replacement.name = "replacement";
    replacement.folderPath = dir.file("replacement/");
    replacement.projectFileName = "replacement.VRLP";
    ASSERT_EQ(replacement.create().code, 0);

    enum Move { kReplace, kRemove, kRename, kFolderDeleted };
    const struct {
        const char* what;
        Move move;
    } cases[] = {{"replaced by another project", kReplace},
                 {"removed", kRemove},
                 {"renamed in its folder", kRename},
                 {"whose folder this host deletes (FolderToDelDAO)", kFolderDeleted}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string caseFolder = dir.file("moved" + std::to_string(++n) + "/");
        const std::string path = caseFolder + "hull.VRLP", renamed = caseFolder + "renamed.VRLP";
        ProjectDAO p;
        p.name = "moved";
        p.folderPath = caseFolder;
        p.projectFileName = "hull.VRLP";
        ASSERT_EQ(p.create().code, 0);
        const std::string incoming = caseFolder + "backup.vrlpBackup";
        ASSERT_EQ(FileHelper::copyDatabaseFile(replacement.folderPath + "replacement.VRLP", incoming), 0);

        OwnedList<D2_LongPanelDAO> panels;
        for (int k = 0; k < 5; ++k) {
            panels.push_back(new D2_LongPanelDAO());
            panels.back()->name = "pending#" + std::to_string(k);
            ASSERT_EQ(panels.back()->save(1).code, 0);
        }
        if (c.move == kFolderDeleted) {
            FolderToDelDAO folderToDelete;
            folderToDelete.path = caseFolder;
            ASSERT_EQ(folderToDelete.save(0).code, 0);
            ASSERT_EQ(folderToDelete.delself(0).code, 0);
        } else {
            std::vector<std::string> args = {"remove", path};
            if (c.move == kReplace) args = {"rename", incoming, path};
            if (c.move == kRename) args = {"rename", path, renamed};
            Host mover(args, dir.path());
            ASSERT_EQ(mover.wait(), 0);
        }

        const ResultMsg r = HarboraNew::updateCommit();
        EXPECT_EQ(r.code, kCodeReadOnly) << r.msg;
        EXPECT_NE(r.msg.find("is no longer the file that was opened"), std::string::npos) << r.msg;
        EXPECT_NE(r.msg.find("not stored"), std::string::npos) << r.msg;
        for (D2_LongPanelDAO* panel : panels) EXPECT_EQ(panel->ID, -1);
        std::printf("commit into a project %s: code %d, %s\n", c.what, r.code, r.msg.c_str());

        EXPECT_FALSE(fs::exists(path + "-journal"));
        if (c.move == kRemove || c.move == kFolderDeleted) {
            EXPECT_FALSE(fs::exists(path));
        } else {
            const std::string now = c.move == kReplace ? path : renamed;
            EXPECT_EQ(reliability::integrityCheck(now), "ok");
            EXPECT_EQ(panelCount(now), 0);
        }
        // The host's next write into the file it still has open is refused as well.
        D2_LongPanelDAO later;
        later.name = "later";
        EXPECT_EQ(later.save(0).code, kCodeReadOnly);
        EXPECT_EQ(later.ID, -1);
        if (c.move == kReplace || c.move == kRename) {
            EXPECT_EQ(panelCount(c.move == kReplace ? path : renamed), 0);
        }
    }
}

// A host has the project open; another program moves the file away and puts
// another project at its name (a restore), and a third dies while writing
// that one, leaving its hot journal beside the name. The journal is the new
// file's: the host reads its own file's rows, its save is refused as a write
// into a moved file, and neither file nor the journal changes; an ordinary
// open of the file at the name then rolls the journal back and finds it whole.
TEST_F(SeveralHostsTest, AHostWhoseFileWasMovedLeavesTheJournalAtItsNameAlone) {
    const std::string away = folder + "away.VRLP", journal = project + "-journal";
    openMoveAwayAndReplace(away);
    ASSERT_FALSE(HasFatalFailure());
    {
        Host writer({"crashwrite", project}, dir.path());
        ASSERT_EQ(writer.wait(), 0);
    }
    ASSERT_TRUE(fs::exists(journal));
    const std::string awayBytes = qemtest::readFile(away), journalBytes = qemtest::readFile(journal);

    OwnedList<D2_LongPanelDAO> found;
    const ResultMsg read = D2_LongPanelDAO::FindAll(found);
    EXPECT_EQ(read.code, 0) << read.msg;
    EXPECT_EQ(found.size(), 3u);
    D2_LongPanelDAO later;
    later.name = "after the move";
    const ResultMsg saved = later.save(0);
    EXPECT_EQ(saved.code, kCodeReadOnly) << saved.msg;
    EXPECT_NE(saved.msg.find("the file at " + project + " is no longer the file that was opened"), std::string::npos)
        << saved.msg;
    EXPECT_EQ(later.ID, -1);
    std::printf("host whose file was moved, beside a hot journal at its name: read %d (%zu panels), save %d, %s\n",
                read.code, found.size(), saved.code, saved.msg.c_str());

    EXPECT_TRUE(qemtest::readFile(away) == awayBytes) << "the moved-away file was changed";
    ASSERT_TRUE(fs::exists(journal));
    EXPECT_TRUE(qemtest::readFile(journal) == journalBytes) << "the journal at the name was changed";
    // An ordinary open (a read-write connection) rolls the dead writer's journal back.
    reliability::execSql(project, "SELECT count(*) FROM sqlite_master;");
    EXPECT_FALSE(fs::exists(journal));
    EXPECT_EQ(reliability::integrityCheck(project), "ok");
    EXPECT_TRUE(reliability::rowsOf(project, "SELECT name FROM sqlite_master WHERE name = 'crashed_write'").empty());
    EXPECT_EQ(panelCount(project), 0);
    EXPECT_EQ(reliability::integrityCheck(away), "ok");
    EXPECT_EQ(panelCount(away), 3);
}

// Opening a project or a task that another program keeps locked waits for
// the lock once, for the lock wait: a lock that ends within it opens, one
// that outlasts it is refused after about the wait (naming the time waited),
// and the work database stays the one the call began with.
TEST_F(SeveralHostsTest, ProjectAndTaskOpensWaitForALockOnce) {
    const std::string taskFile = newTask("locked");
    const int waitMs = 1000;
    BusyWait wait(waitMs);
    struct Case {
        const char* what;
        bool projectOpen;  // else the task's
        int holdMs, code;
    };
    for (const Case& c : {Case{"project, short lock", true, 300, 0}, Case{"project, long lock", true, 2500, 1},
                          Case{"task, short lock", false, 300, 0}, Case{"task, long lock", false, 2500, 1}}) {
        SCOPED_TRACE(c.what);
        // The work database before: the other file.
        ASSERT_EQ((c.projectOpen ? openTask("locked") : openProject()).code, 0);
        const std::string before = HarboraNew::getCurrentWorkDB();
        const std::string locked = c.projectOpen ? project : taskFile;
        Host holder({"hold", locked, "write", std::to_string(c.holdMs)}, dir.path());
        ASSERT_TRUE(holder.expect("held"));
        const auto start = std::chrono::steady_clock::now();
        const ResultMsg r = c.projectOpen ? openProject() : openTask("locked");
        const long long took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        std::printf("%s held %d ms, lock wait %d ms: open %d after %lld ms: %s\n", c.what, c.holdMs, waitMs, r.code,
                    took, r.msg.c_str());
        EXPECT_EQ(r.code, c.code) << r.msg;
        if (c.code == 0) {
            EXPECT_EQ(HarboraNew::getCurrentWorkDB(), locked);
        } else {
            const std::string said = "is locked by another process (waited ";
            const size_t at = r.msg.find(said);
            ASSERT_NE(at, std::string::npos) << r.msg;
            const long long waited = std::atoll(r.msg.c_str() + at + said.size());
            EXPECT_GE(waited, waitMs - 50);
            EXPECT_LE(waited, took);
            EXPECT_LT(took, waitMs * 3 / 2);  // once, not a multiple of the wait
            EXPECT_NE(r.msg.find(locked), std::string::npos) << r.msg;
            EXPECT_EQ(HarboraNew::getCurrentWorkDB(), before);
        }
        EXPECT_TRUE(holder.expect("released"));
    }
}

// Another program holds a write transaction past the lock wait, on the file
// that a host opens or on ./HBRProjectManage.hbr. A held project or task file
// reads, so the switch to it goes through, and only what the open writes
// after it (its rows, an upgrade) is refused. A held project-management file
// refuses a project open or creation before it writes anything (the
// opened-project record's lock is taken first): an older project is not
// upgraded, a copied project's row keeps its folder, no new project is made,
// and a project's save (which commits the host's pending writes with its
// row) stores nothing.
// Only a reader of the project-management file, which blocks the record's
// commit, refuses an open after the project file was written: an older
// project copied into another folder then stays upgraded, with its row
// naming the new folder, and no opened-project record names it.
// The refused call leaves the host on the project it was on, with the batch
// it had pending: its commit stores the batch there, its next save lands
// there, and the refused file is unchanged. A project that another program
// removed while the host had it open is put back as it was too: its commit
// and its saves are refused for the move, and nothing is written anywhere.
TEST_F(SeveralHostsTest, ARefusedOpenLeavesTheHostWhereItWasWithItsPendingWrites) {
    // Made before the config knows a newer project model: its open upgrades it.
    const std::string older = newProject("older");
    const std::string olderCopied = dir.file("oldercopy/older.VRLP");
    fs::create_directories(dir.file("oldercopy"));
    fs::copy_file(older, olderCopied);
    ASSERT_NO_FATAL_FAILURE(qemtest::addNewerVersion(configPath, "M_ProjectData"));
    const std::string other = newProject("other");
    const std::string wal = newProject("wal");
    const std::string taskFile = newTask("task");
    reliability::execSql(wal, "PRAGMA journal_mode = WAL");  // stays in the file
    // Another program copies a project into another folder: its row still
    // names the first folder, which an open would rewrite.
    const std::string copied = dir.file("copied/other.VRLP");
    fs::create_directories(dir.file("copied"));
    fs::copy_file(other, copied);

    const std::string pm = dir.file("HBRProjectManage.hbr");
    const std::string fresh = dir.file("fresh/fresh.VRLP");
    auto open = [](const std::string& path) {
        const fs::path p(path);
        ProjectDAO o;
        o.folderPath = p.parent_path().string() + "/";
        o.projectFileName = p.filename().string();
        return o.open();
    };
    BusyWait wait(1000);
    struct Case {
        const char* what;
        std::string held;     // the file another program holds
        std::string refused;  // the file the call is refused for, unchanged after it
        std::function<ResultMsg()> call;
        bool ownRemoved;  // another program removes the host's project first
        const char* hold = "reserve";  // a write transaction, or "read"
    };
    const Case cases[] = {
        {"project", other, other, [&] { return open(other); }, false},
        {"task", taskFile, taskFile, [&] { return openTask("task"); }, false},
        {"project in WAL mode", wal, wal, [&] { return open(wal); }, false},
        {"older project, upgrade refused", older, older, [&] { return open(older); }, false},
        {"older project, project-management file held", pm, older, [&] { return open(older); }, false},
        {"copied project, project-management file held", pm, copied, [&] { return open(copied); }, false},
        {"project creation, project-management file held", pm, pm,
         [&] {
             ProjectDAO p;
             p.name = "fresh";
             p.folderPath = dir.file("fresh/");
             p.projectFileName = "fresh.VRLP";
             return p.create();
         },
         false},
        {"project save, project-management file held", pm, pm,
         [&] {
             ProjectDAO* found = nullptr;
             const ResultMsg read = ProjectDAO::FindAll(found);
             const std::unique_ptr<ProjectDAO> owner(found);
             return found != nullptr ? found->save(0) : ResultMsg(read.code == 0 ? 1 : read.code, "no row");
         },
         false},
        {"older copied project, a reader on the project-management file", pm, olderCopied,
         [&] { return open(olderCopied); }, false, "read"},
        // Last: the host's project is gone after it.
        {"project, the host's own removed", other, other, [&] { return open(other); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(openProject().code, 0);
        const int before = panelCount(project);
        for (int k = 0; k < 3; ++k) {
            D2_LongPanelDAO panel;
            panel.name = std::string("pending#") + std::to_string(k);
            ASSERT_EQ(panel.save(1).code, 0);
        }
        const std::string bytes = qemtest::readFile(c.refused);
        if (c.ownRemoved) {
            Host remover({"remove", project}, dir.path());
            ASSERT_EQ(remover.wait(), 0);
        }
        const bool reader = std::string(c.hold) == "read";
        Host holder({"hold", c.held, c.hold, "2500"}, dir.path());
        ASSERT_TRUE(holder.expect("held"));
        const ResultMsg r = c.call();
        std::printf("%s: %d: %s\n", c.what, r.code, r.msg.c_str());
        EXPECT_NE(r.code, 0);
        EXPECT_EQ(HarboraNew::getCurrentWorkDB(), project);
        if (!c.ownRemoved) {
            EXPECT_EQ(panelCount(project), before);  // nothing of the host's was committed
        }
        ASSERT_TRUE(holder.expect("released"));

        const ResultMsg committed = HarboraNew::updateCommit();
        D2_LongPanelDAO next;
        next.name = "next";
        const ResultMsg saved = next.save(0);
        std::printf("%s: commit %d, next save %d: %s\n", c.what, committed.code, saved.code, saved.msg.c_str());
        if (c.ownRemoved) {
            EXPECT_EQ(committed.code, kCodeReadOnly) << committed.msg;
            EXPECT_EQ(saved.code, kCodeReadOnly) << saved.msg;
            EXPECT_FALSE(fs::exists(project));
            EXPECT_FALSE(fs::exists(project + "-journal"));
        } else {
            EXPECT_EQ(committed.code, 0) << committed.msg;
            EXPECT_EQ(saved.code, 0) << saved.msg;
            EXPECT_EQ(panelCount(project), before + 4);
        }
        if (reader) {
            // What the open wrote before the record's commit was refused.
            EXPECT_NE(r.msg.find("保存项目文件基本信息，同步更新项目打开信息时，失败！ERROR: commit failed: the file "
                                 "is locked by another process (waited "),
                      std::string::npos)
                << r.msg;
            EXPECT_EQ(reliability::rowsOf(c.refused, "SELECT version FROM HBR_Identity"),
                      (std::vector<std::vector<std::string>>{{"2"}}));
            EXPECT_EQ(reliability::rowsOf(c.refused, "SELECT CFolderPath_1 FROM T_Project_1"),
                      (std::vector<std::vector<std::string>>{{dir.file("oldercopy/")}}));
            EXPECT_EQ(reliability::rowCount(pm, "T_ProjectOpened_1 WHERE CFolderPath_1 LIKE '%oldercopy%'"), 0);
        } else if (c.held == pm) {
            EXPECT_TRUE(qemtest::readFile(c.refused) == bytes) << "the refused file was changed";
            EXPECT_EQ(r.msg.find("保存项目文件基本信息，同步更新项目打开信息时，失败！ERROR: the file is locked by "
                                 "another process (waited "),
                      std::string(c.what).find("creation") != std::string::npos
                          ? std::string("保存项目基本信息失败！ERROR: ").size()
                          : 0u)
                << r.msg;
            EXPECT_FALSE(fs::exists(dir.file("fresh")));  // a refused creation made nothing
        } else {
            EXPECT_TRUE(qemtest::readFile(c.refused) == bytes) << "the refused file was changed";
        }
    }
    EXPECT_EQ(reliability::rowsOf(older, "SELECT version FROM HBR_Identity"),
              (std::vector<std::vector<std::string>>{{"1"}}));
    EXPECT_EQ(reliability::rowsOf(copied, "SELECT CFolderPath_1 FROM T_Project_1"),
              (std::vector<std::vector<std::string>>{{dir.file("other/")}}));
}

// Another host keeps opening a missing project of the folder, and each of
// its refusals forgets every opened-project record of that folder: an open
// of the existing project beside it looks its record up and updates it in
// one transaction, so it is never refused for a record deleted in between.
TEST_F(SeveralHostsTest, OpensAreNeverRefusedForTheOpenedRecordsAnotherHostForgets) {
    Host forgetter({"openloop", configPath, folder, "missing.VRLP", "60"}, dir.path());
    ASSERT_TRUE(forgetter.expect("opening"));
    int refused = 0;
    std::string first;
    for (int k = 0; k < 300; ++k) {
        const ResultMsg r = openProject();
        if (r.code != 0 && refused++ == 0) first = r.msg;
    }
    std::printf("opens beside a host forgetting the folder: %d of 300 refused %s\n", refused, first.c_str());
    EXPECT_EQ(refused, 0) << first;
    EXPECT_EQ(HarboraNew::getCurrentWorkDB(), project);
}

// The library's own commits beside another program's reader: the tidying of
// a surplus project row and the forgetting of a missing project's folder.
// With host writes pending they join those (the host's commit stores all or
// says why not); with none they are committed, and a failed commit is the
// call's answer (for the forgetting, said after the missing file): what the
// call says and what the file holds agree.
TEST_F(SeveralHostsTest, CommitsOnTheLibrarysOwnAccountNeverDropTheHostsPendingWrites) {
    ASSERT_EQ(openProject().code, 0);
    const std::string pm = dir.file("HBRProjectManage.hbr");
    const std::string projectRows = ProjectDAO::schema().tableName;
    BusyWait wait(1000);
    struct Case {
        const char* what;
        bool forgetting;   // else the tidying
        bool hostPending;  // a record saved with save(1) before
    };
    for (const Case& c : {Case{"tidying, host writes pending", false, true},
                          Case{"tidying, nothing pending", false, false},
                          Case{"forgetting, nothing pending", true, false},
                          Case{"forgetting, host writes pending", true, true}}) {
        SCOPED_TRACE(c.what);
        const std::string read = c.forgetting ? pm : project;
        if (!c.forgetting && reliability::rowCount(project, projectRows) == 1)
            reliability::execSql(project, "INSERT INTO " + projectRows + " (CName_1) VALUES ('surplus')");
        const int panels = panelCount(project);
        D2_LongPanelDAO panel;
        SoftwareOperatorDAO op;
        op.name = "pending operator";
        if (c.hostPending) {
            ASSERT_EQ((c.forgetting ? op.save(1) : panel.save(1)).code, 0);
        }

        Host reader({"hold", read, "read", "2500"}, dir.path());
        ASSERT_TRUE(reader.expect("held"));
        ResultMsg r;
        if (c.forgetting) {
            ProjectDAO missing;
            missing.folderPath = folder;
            missing.projectFileName = "missing.VRLP";
            r = missing.open();
            EXPECT_EQ(r.code, 1);
            EXPECT_EQ(r.msg.find("项目无法打开！ 项目文件不存在。" + folder + "missing.VRLP"), 0u) << r.msg;
            EXPECT_EQ(r.msg.find("; forgetting the folder's opened-project records failed: commit failed: the file "
                                 "is locked by another process (waited ") != std::string::npos,
                      !c.hostPending)
                << r.msg;
        } else {
            ProjectDAO* found = nullptr;
            r = ProjectDAO::FindAll(found);
            delete found;
            // Nothing pending: the tidying's commit met the reader, and says so.
            EXPECT_EQ(r.code, c.hostPending ? 0 : kCodeBusy) << r.msg;
        }
        std::printf("%s: %d %s\n", c.what, r.code, r.msg.c_str());
        ASSERT_TRUE(reader.expect("released"));
        const ResultMsg committed = HarboraNew::updateCommit();
        EXPECT_EQ(committed.code, 0) << committed.msg;
        if (c.forgetting) {
            EXPECT_EQ(reliability::rowCount(pm, SoftwareOperatorDAO::schema().tableName), c.hostPending ? 1 : 0);
            // Forgotten with the host's writes; kept when the forgetting failed.
            EXPECT_EQ(reliability::rowCount(pm, ProjectOpenedDAO::schema().tableName) > 0, !c.hostPending);
        } else {
            EXPECT_EQ(panelCount(project), panels + (c.hostPending ? 1 : 0));
            EXPECT_EQ(reliability::rowCount(project, projectRows), r.code == 0 ? 1 : 2);
        }
    }
}

// A project that another program keeps in WAL mode, committing and
// checkpointing in a loop, grows its main file while it is opened: a
// checkpoint writes page 1 (the new size) before the pages past the old end.
// No open takes the file for a truncated one.
TEST_F(SeveralHostsTest, OpensOfAWalProjectBesideACheckpointingWriterAreNeverRefusedAsTruncated) {
    facade.reset();
    Host writer({"walwrite", project, "60"}, dir.path());
    ASSERT_TRUE(writer.expect("writing"));
    HBRService service;
    const int opens = 300;
    int truncated = 0, busy = 0;
    std::vector<std::string> refused;
    for (int k = 0; k < opens; ++k) {
        // Opens a few milliseconds apart, as hosts open: back to back they
        // would keep the writer's checkpoints from running at all.
        std::this_thread::sleep_for(5ms);
        HBRSession* session = nullptr;
        const ResultMsg r = service.createSession(project, session);
        delete session;
        if (r.msg.find("truncated") != std::string::npos) {
            ++truncated;
        } else if (r.code == kCodeBusy) {
            ++busy;
        } else if (r.code != 0) {
            refused.push_back(std::to_string(r.code) + " " + r.msg);
        }
    }
    writer.kill();
    std::printf("opens of a WAL project beside a checkpointing writer: %d opens, %d refused as truncated, "
                "%d for a lock, %zu otherwise; main file %lld bytes\n",
                opens, truncated, busy, refused.size(), static_cast<long long>(fs::file_size(project)));
    EXPECT_EQ(truncated, 0);
    for (const std::string& r : refused) ADD_FAILURE() << "refused: " << r;
}

// The same with a file in WAL mode put at the name: another program keeps
// its newest rows (panels, as the host's file has) in the "-wal" file beside
// the name. The host never reads
// that log as its own, nor checkpoints it into its moved file or deletes it
// when it closes: its reads and writes are refused as into a moved file, and
// the other program's rows all reach the file at the name.
TEST_F(SeveralHostsTest, AHostWhoseFileWasMovedLeavesTheLogAtItsNameAlone) {
    const std::string away = folder + "away.VRLP";
    openMoveAwayAndReplace(away);
    ASSERT_FALSE(HasFatalFailure());
    Host other({"walhold", project, "1500"}, dir.path());
    ASSERT_TRUE(other.expect("held"));
    ASSERT_TRUE(fs::exists(project + "-wal"));
    const std::string awayBytes = qemtest::readFile(away);

    OwnedList<D2_LongPanelDAO> found;
    const ResultMsg read = D2_LongPanelDAO::FindAll(found);
    if (read.code == 0) {
        EXPECT_EQ(found.size(), 3u);
    } else {
        EXPECT_EQ(read.code, kCodeReadOnly) << read.msg;
        EXPECT_NE(read.msg.find("is no longer the file that was opened"), std::string::npos) << read.msg;
    }
    D2_LongPanelDAO later;
    later.name = "after the move";
    const ResultMsg saved = later.save(0);
    EXPECT_EQ(saved.code, kCodeReadOnly) << saved.msg;
    std::printf("host whose file was moved, beside a log at its name: read %d %s; save %d\n", read.code,
                read.msg.c_str(), saved.code);
    ASSERT_EQ(HarboraNew::setCurrentWorkDB("", 1).code, 0);  // the host closes its file

    EXPECT_TRUE(qemtest::readFile(away) == awayBytes) << "the moved-away file was changed";
    EXPECT_TRUE(fs::exists(project + "-wal"));
    EXPECT_TRUE(other.expect("released"));
    EXPECT_EQ(other.wait(), 0);
    EXPECT_EQ(reliability::integrityCheck(project), "ok");
    EXPECT_EQ(panelCount(project), 200);
    EXPECT_EQ(reliability::integrityCheck(away), "ok");
    EXPECT_EQ(panelCount(away), 3);
}

// Every call beside a lock that another program keeps waits for the lock
// once, for the lock wait: a lock that ends within it lets the call go on and
// succeed; one that outlasts it is answered as busy after about the wait (not
// a multiple of it), the text naming the time waited where the call's text
// names it. A later call waits as long again. Records lock the project file;
// the project list and the fixed flag the project-management file of the
// working folder.
TEST_F(SeveralHostsTest, EveryCallBesideALockWaitsOnce) {
    ASSERT_EQ(openProject().code, 0);
    const std::string pm = dir.file("HBRProjectManage.hbr");
    D2_LongPanelDAO stored;
    stored.name = "stored";
    ASSERT_EQ(stored.save(0).code, 0);
    ProjectDAO* opened = nullptr;
    ASSERT_EQ(ProjectDAO::FindAll(opened).code, 0);
    ASSERT_NE(opened, nullptr);
    const std::unique_ptr<ProjectDAO> hull(opened);
    // A session that has read no table layout yet, as after an upgrade: a
    // find on it reads the schema as well.
    HBRService service;
    HBRSession* fresh = nullptr;
    ASSERT_EQ(service.createSession(project, fresh).code, 0);
    const std::unique_ptr<HBRSession> freshOwner(fresh);
    InstanceDataManager* unread = nullptr;
    ASSERT_EQ(fresh->createInstanceDataManager(unread, 0).code, 0);
    const std::unique_ptr<InstanceDataManager> unreadOwner(unread);

    const int waitMs = 1000;
    BusyWait wait(waitMs);
    struct Case {
        const char* what;
        const std::string& locked;
        std::function<ResultMsg()> call;
        int busyCode;  // the call's answer past the wait
        bool namesWait;
    };
    const Case cases[] = {
        {"FindAll of panels", project,
         [] {
             OwnedList<D2_LongPanelDAO> found;
             return D2_LongPanelDAO::FindAll(found);
         },
         kCodeBusy, true},
        {"FindBySectionID, first find of a session", project,
         [unread] {
             qem::DatabaseSlots::set(qem::DatabaseSlots::kWork, unread);
             OwnedList<D2_LongPanelDAO> found;
             const ResultMsg r = D2_LongPanelDAO::FindBySectionID(7, found);
             qem::DatabaseSlots::set(qem::DatabaseSlots::kWork, HarboraNew::getCurrentWorkDBIDM());
             return r;
         },
         kCodeBusy, false},
        {"save(0)", project,
         [] {
             D2_LongPanelDAO panel;
             panel.name = "beside a lock";
             return panel.save(0);
         },
         kCodeBusy, true},
        {"delself(0)", project,
         [&stored] {
             D2_LongPanelDAO panel;
             panel.ID = stored.ID;
             return panel.delself(0);
         },
         kCodeBusy, true},
        {"FindAllProjectOpened", pm,
         [] {
             OwnedList<ProjectDAO> projects;
             return ProjectDAO::FindAllProjectOpened(projects);
         },
         kCodeBusy, false},
        {"updateFixedFlag", pm, [&hull] { return hull->updateFixedFlag(0); }, kCodeFailed, true},
    };
    for (const Case& c : cases) {
        for (const int holdMs : {2500, 300}) {
            SCOPED_TRACE(std::string(c.what) + ", lock held " + std::to_string(holdMs) + " ms");
            Host holder({"hold", c.locked, "write", std::to_string(holdMs)}, dir.path());
            ASSERT_TRUE(holder.expect("held"));
            const auto start = std::chrono::steady_clock::now();
            const ResultMsg r = c.call();
            const long long took =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                    .count();
            std::printf("%s, lock held %d ms, lock wait %d ms: %d after %lld ms: %s\n", c.what, holdMs, waitMs,
                        r.code, took, r.msg.c_str());
            if (holdMs < waitMs) {
                EXPECT_EQ(r.code, 0) << r.msg;
            } else {
                EXPECT_EQ(r.code, c.busyCode) << r.msg;
                EXPECT_GE(took, waitMs - 50);
                EXPECT_LT(took, waitMs * 3 / 2);  // once, not a multiple of the wait
                const std::string said = "is locked by another process (waited ";
                const size_t at = r.msg.find(said);
                EXPECT_EQ(at != std::string::npos, c.namesWait) << r.msg;
                if (at != std::string::npos) {
                    const long long waited = std::atoll(r.msg.c_str() + at + said.size());
                    EXPECT_GE(waited, waitMs - 50);
                    EXPECT_LE(waited, took);
                    // The project-management file by the name the facade opens it under.
                    EXPECT_NE(r.msg.find(fs::path(c.locked).filename().string()), std::string::npos) << r.msg;
                }
            }
            EXPECT_TRUE(holder.expect("released"));
        }
    }
}

// Calls that look at a file the host has open with writes pending: a version
// check, opens of it as a project or a task, the task list of its project,
// a plain copy and a backup. POSIX locks belong to the process, and closing
// any descriptor of the file would drop the host's write lock with them:
// another program would then commit while the host's writes are pending, and
// the host's commit would overwrite that. Here the other program's write
// stays refused until the host commits, the host's commit stores its rows,
// and the other program's rows after it survive the host's close.
TEST_F(SeveralHostsTest, CallsOnAFileTheHostHasOpenKeepItsLocks) {
    const std::string taskFile = newTask("t");
    const std::string wal = newProject("walhull");
    ASSERT_EQ(HarboraNew::setCurrentWorkDB("", 1).code, 0);
    reliability::execSql(wal, "PRAGMA journal_mode = WAL");  // stays in the file

    auto asProject = [](const std::string& path) {
        ProjectDAO p;
        p.folderPath = fs::path(path).parent_path().string() + "/";
        p.projectFileName = fs::path(path).filename().string();
        return p;
    };
    auto openAs = [&](const std::string& path) {
        if (path == taskFile) return openTask("t");
        return asProject(path).open();
    };
    struct Case {
        const char* what;
        std::string on;  // the file the host has open and writes pending on
        std::function<ResultMsg()> call;
    };
    const std::string copy = dir.file("copy.bin");
    const Case cases[] = {
        {"version check of its file", project,
         [&] {
             int type = 0;
             return HarboraNew::CheckWorkDBVersionType(project, type);
         }},
        {"open of its project again", project, [&] { return openHull(); }},
        {"its project opened as a task", project,
         [&] {
             TaskDAO t;
             t.name = "hull";
             t.folderPath = folder;
             t.taskFileName = file;
             return t.open();
         }},
        {"its task opened as a project", taskFile, [&] { return asProject(taskFile).open(); }},
        {"task list of its project, on a task", taskFile,
         [&] {
             OwnedList<TaskDAO> tasks;
             return asProject(project).getTaskList(tasks);
         }},
        {"plain copy of its file", project,
         [&] { return ResultMsg(FileHelper::copyFile(project, copy), ""); }},
        {"backup of its project", project, [&] { return asProject(project).backupProjectFile(); }},
        {"version check of its file, WAL mode", wal,
         [&] {
             int type = 0;
             return HarboraNew::CheckWorkDBVersionType(wal, type);
         }},
        {"plain copy of its file, WAL mode", wal, [&] { return ResultMsg(FileHelper::copyFile(wal, copy), ""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(copy);
        ASSERT_EQ(openAs(c.on).code, 0);
        const int before = panelCount(c.on);
        for (int k = 0; k < 50; ++k) {
            D2_LongPanelDAO panel;
            panel.name = "host#" + std::to_string(k);
            ASSERT_EQ(panel.save(1).code, 0);
        }
        const ResultMsg r = c.call();
        Host during({"trywrite", c.on, "3000"}, dir.path());
        std::string said;
        ASSERT_TRUE(during.readLine(said, 20s));
        const ResultMsg committed = HarboraNew::updateCommit();
        Host after({"trywrite", c.on, "3000"}, dir.path());
        std::string afterSaid;
        ASSERT_TRUE(after.readLine(afterSaid, 20s));
        ASSERT_EQ(HarboraNew::setCurrentWorkDB("", 1).code, 0);  // the host closes the file
        const int rows = panelCount(c.on) - before;
        const std::string integrity = reliability::integrityCheck(c.on);
        std::printf("%s: call %d; another program's write while pending: %s; host's commit %d %s; "
                    "after it: %s; rows stored %d; integrity %s\n",
                    c.what, r.code, said.c_str(), committed.code, committed.msg.substr(0, 40).c_str(),
                    afterSaid.c_str(), rows, integrity.c_str());
        EXPECT_EQ(said, "refused");
        EXPECT_EQ(committed.code, 0) << committed.msg;
        EXPECT_EQ(afterSaid, "committed");
        EXPECT_EQ(rows, 50 + 3000);
        EXPECT_EQ(integrity, "ok");
    }
}

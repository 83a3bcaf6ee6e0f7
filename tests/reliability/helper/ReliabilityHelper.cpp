// Helper program of the reliability tests: runs the library in a process of its
// own, which the test can kill or run under another user.
//
//   reliability_helper write CONFIG FOLDER FILE FIRST
//       starts the facade on CONFIG, opens the project FOLDER + FILE and writes
//       section batches FIRST, FIRST + 1, ... until it is killed; after each
//       commit returns, the batch number goes to stdout as one line.
//   reliability_helper create CONFIG FOLDER
//       creates files until it is killed, in rounds 1, 2, ...: in the folder
//       FOLDER + round + "/" it starts the facade there (which creates the
//       project-management file), creates the project "p.VRLP" and the task
//       "t.vrlt", and copies the project to "p.vrlpBackup". A first line
//       "started", then one line "ROUND STEP" after each step.
//   reliability_helper readonly CONFIG PROJECT TASK GOOD_PROJECT
//       drops root privileges (to nobody) when it has them, then runs the public
//       operations on a read-only project and task file and on a good project;
//       one line per operation on stdout: name TAB code TAB message. A first
//       line "SKIP TAB reason" means the case cannot be made here.
//   reliability_helper log FILE CASE
//       points the process's logger at FILE and writes the lines of CASE
//       (see logLines), then "logged" to stdout; for CASE "exit" it then
//       returns from main, for the others it waits to be killed.
#include "SectionBatch.h"

#include "D2_SectionDAO.h"
#include "FileHelper.h"
#include "HBRService.h"
#include "HarboraNew.h"
#include "LogManager.h"
#include "ProjectDAO.h"
#include "TaskDAO.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <ctime>
#include <grp.h>
#include <string>
#include <thread>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;

void line(const std::string& name, const std::string& code, std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\t') c = ' ';
    std::string out = name + "\t" + code + "\t" + text + "\n";
    if (::write(STDOUT_FILENO, out.data(), out.size()) < 0) std::_Exit(6);
}

void report(const std::string& name, const ResultMsg& r) { line(name, std::to_string(r.code), r.msg); }

std::string folderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path().string() + "/";
}
std::string fileOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

ResultMsg openProject(const std::string& path) {
    ProjectDAO project;
    project.folderPath = folderOf(path);
    project.projectFileName = fileOf(path);
    return project.open();
}

int writeBatches(const std::string& config, const std::string& folder, const std::string& file, int first) {
    // Never outlive the test, even when it dies before killing this process.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);

    HarboraNew facade(config);
    ProjectDAO project;
    project.folderPath = folder;
    project.projectFileName = file;
    ResultMsg opened = project.open();
    if (opened.code != 0) {
        std::fprintf(stderr, "open failed: %d %s\n", opened.code, opened.msg.c_str());
        return 3;
    }
    for (int batch = first; std::chrono::steady_clock::now() < deadline; ++batch) {
        ResultMsg r = sectionbatch::write(batch);
        if (r.code != 0) {
            std::fprintf(stderr, "batch %d failed: %d %s\n", batch, r.code, r.msg.c_str());
            return 4;
        }
        std::string n = std::to_string(batch) + "\n";
        if (::write(STDOUT_FILENO, n.data(), n.size()) < 0) return 6;
    }
    return 5;
}

int createFiles(const std::string& config, const std::string& folder) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    line("started", "-", "");
    for (int round = 1; std::chrono::steady_clock::now() < deadline; ++round) {
        const std::string r = std::to_string(round);
        const std::string sub = folder + r + "/";
        // The project-management file is made in the working directory.
        if (FolderHelper::createDirFolder(sub) != 0 || ::chdir(sub.c_str()) != 0) return 3;
        HarboraNew facade(config);
        if (HarboraNew::getCurrHBRProjectManageIDM() == nullptr) return 4;
        line(r, "project-management", "");
        ResultMsg made = HarboraNew::createNewHBR("M_ProjectData", "p.VRLP", sub, "p");
        if (made.code != 0) return 5;
        line(r, "project", "");
        made = HarboraNew::createNewHBR("TD", "t.vrlt", sub, "t");
        if (made.code != 0) return 5;
        line(r, "task", "");
        if (FileHelper::copyDatabaseFile(sub + "p.VRLP", sub + "p.vrlpBackup") != 0) return 6;
        line(r, "copy", "");
    }
    return 7;
}

int readOnlyCase(const std::string& config, const std::string& project, const std::string& task,
                 const std::string& good) {
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
        line("SKIP", "-", std::string("cannot drop root privileges: ") + std::strerror(errno));
        return 0;
    }
    // Changing the user made the process undumpable, which would keep the leak
    // checker of a sanitizer build from inspecting it at exit.
    ::prctl(PR_SET_DUMPABLE, 1);
    int fd = ::open(project.c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        line("SKIP", "-", "permission bits do not stop writes to " + project + " here");
        return 0;
    }

    HarboraNew facade(config);
    report("setCurrentWorkDB", HarboraNew::setCurrentWorkDB(project, 1));
    InstanceDataManager* idm = HarboraNew::getCurrentWorkDBIDM();
    line("readOnlySession", idm != nullptr && idm->getPSession()->isReadOnly() ? "1" : "0", "");
    D2_SectionDAO section;
    report("save", section.save(0));

    int type = 0;
    ResultMsg checked = HarboraNew::CheckWorkDBVersionType(project, type);
    report("CheckWorkDBVersionType", checked);
    line("versionType", std::to_string(type), "");

    report("ProjectDAO::open", openProject(project));

    TaskDAO t;
    t.name = "read-only task";
    t.folderPath = folderOf(task);
    t.taskFileName = fileOf(task);
    report("TaskDAO::open", t.open());

    report("good ProjectDAO::open", openProject(good));
    D2_SectionDAO written;
    written.name = "after the read-only files";
    report("good save", written.save(0));
    return 0;
}

// Two messages, then the line of `kind`: "error" an error line, "step" a
// step line, "second" a message in the next second of the clock, "exit" a
// message before a normal exit.
int logLines(const std::string& file, const std::string& kind) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    LogManager* log = HBRService::GetLogger();
    log->setLogFile(file);
    log->appendMsg("before 1");
    log->appendMsg("before 2");
    if (kind == "error") {
        log->appendError("LogHelper::error()", "the error line");
    } else if (kind == "step") {
        log->appendError(7, "LogHelper::step()", "the step line");
    } else if (kind == "second") {
        // The second as the logger's time stamp reads it.
        auto second = [] { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); };
        const std::time_t start = second();
        while (second() == start) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        log->appendMsg("in the next second");
    } else if (kind == "exit") {
        log->appendMsg("the last line");
    } else {
        return 2;
    }
    line("logged", "0", kind);
    if (kind == "exit") return 0;
    std::this_thread::sleep_for(std::chrono::minutes(2));
    return 5;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "write" && argc == 6) return writeBatches(argv[2], argv[3], argv[4], std::atoi(argv[5]));
    if (mode == "create" && argc == 4) return createFiles(argv[2], argv[3]);
    if (mode == "readonly" && argc == 6) return readOnlyCase(argv[2], argv[3], argv[4], argv[5]);
    if (mode == "log" && argc == 4) return logLines(argv[2], argv[3]);
    std::fprintf(stderr,
                 "usage: %s write CONFIG FOLDER FILE FIRST | create CONFIG FOLDER | readonly CONFIG PROJECT TASK GOOD"
                 " | log FILE CASE\n",
                 argv[0]);
    return 2;
}

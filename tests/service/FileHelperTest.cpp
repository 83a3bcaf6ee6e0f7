// File, folder and disk helpers, and the dynamic-loading layer.
#include "DynamicLoading.h"
#include "FileHelper.h"
#include "FileSystem.h"
#include "ServiceFixture.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace qemtest;

namespace {

// Exercises the file, folder and disk helpers on real files in a temporary folder, then the
// loading of a shared library by path. Most tests build a small tree, call a helper, and check
// both its return code and what is left on disk, since a refused call must change nothing.
// Deletion is tested in two ways: harmless paths go through FolderHelper::DelDir, while spellings
// of the root go only to hbr::deletionRefused. The database copy tests also need an open service
// session, and one of them uses child processes to make temporary files whose owner is gone or
// still running.
class FileHelperTest : public TempDirTest {
protected:
    // Nested folders, an upper-case name and different extensions make order and recursion visible
    // in the listings.
    void makeTree(const std::string& root) {
        fs::create_directories(root + "/b/inner");
        fs::create_directories(root + "/a");
        writeFile(root + "/z.txt", "z");
        writeFile(root + "/A.txt", "A");
        writeFile(root + "/m.vrlt", "m");
        writeFile(root + "/b/inner/deep.txt", "d");
    }
};

TEST_F(FileHelperTest, FolderPathsNormaliseToOneTrailingSlash) {
    // An empty path stays empty, so it can't turn into the root. Repeated slashes collapse, but a
    // "." part is kept.
    struct Case {
        const char *in, *out;
    } cases[] = {{"", ""}, {"/a/b", "/a/b/"}, {"/a//b///", "/a/b/"}, {"a", "a/"}, {"/", "/"}, {"//", "/"},
                 {"/x/./y", "/x/./y/"}};
    for (const auto& c : cases) {
        std::string p = c.in;
        FolderHelper::folderPathStrNormalize(p);
        EXPECT_EQ(p, c.out) << c.in;
    }
}

TEST_F(FileHelperTest, ListingsAreSorted) {
    const std::string root = dir.file("tree");
    makeTree(root);
    fs::create_symlink(root + "/b", root + "/link");  // a folder link is neither file nor sub-folder
    // The old entry shows that the listing replaces the vector's contents and doesn't append to
    // them.
    std::vector<std::string> names = {"stale"};
    ASSERT_EQ(FolderHelper::FilesInFolder(root, names), 0);
    // The order goes by byte value, which puts "A.txt" before "m.vrlt".
    EXPECT_EQ(names, (std::vector<std::string>{"A.txt", "m.vrlt", "z.txt"}));
    std::vector<std::string> folders;
    ASSERT_EQ(FolderHelper::SubFolderPathsR(root + "/", folders), 0);
    // A parent comes before its children, and the slash at the end of the argument isn't doubled
    // in the results.
    EXPECT_EQ(folders, (std::vector<std::string>{root + "/a", root + "/b", root + "/b/inner"}));
    EXPECT_NE(FolderHelper::FilesInFolder(dir.file("nowhere"), names), 0);
}

TEST_F(FileHelperTest, CreateAndTestFolders) {
    // The return value has three outcomes: 0 when the folder was made, missing parents included, 1
    // when it was already there, and -1 when a file has that name.
    EXPECT_EQ(FolderHelper::createDirFolder(dir.file("x/y/z")), 0);
    EXPECT_TRUE(FolderHelper::FolderExists(dir.file("x/y/z")));
    EXPECT_EQ(FolderHelper::createDirFolder(dir.file("x/y")), 1);
    writeFile(dir.file("plain"), "p");
    EXPECT_EQ(FolderHelper::createDirFolder(dir.file("plain")), -1);
    EXPECT_FALSE(FolderHelper::FolderExists(dir.file("plain")));
    EXPECT_TRUE(FileHelper::isFileExists(dir.file("plain")));
    EXPECT_FALSE(FileHelper::isFileExists(dir.file("x")));
}

TEST_F(FileHelperTest, RecursiveDeletionIsGuarded) {
    const std::string root = dir.file("tree");
    makeTree(root);
    const std::string outside = dir.file("outside");
    fs::create_directories(outside);
    writeFile(outside + "/keep.txt", "keep");
    // Both links lead out of the tree, one to a folder and one to a file, so a deletion that
    // followed either would destroy keep.txt.
    fs::create_symlink(outside, root + "/b/to-outside");
    fs::create_symlink(outside + "/keep.txt", root + "/file-link");

    const std::string relative = "tree";  // the working directory is the temp folder
    // Several of these forms do lead to the existing tree, yet they are refused for how they are
    // written: a relative path or a ".." part is enough. The file z.txt is checked after each call
    // to show that nothing was deleted before the refusal.
    for (const std::string& refused : {std::string(""), std::string("/"), std::string("//"), relative,
                                       std::string("./tree"), root + "/../tree", root + "/b/.."}) {
        EXPECT_EQ(FolderHelper::DelDir(refused), -1) << refused;
        EXPECT_TRUE(FileHelper::isFileExists(root + "/z.txt")) << refused;
    }
    EXPECT_EQ(FolderHelper::DelDir(root + "/z.txt"), -1);  // a file is no folder
    EXPECT_TRUE(FileHelper::isFileExists(root + "/z.txt"));

    EXPECT_EQ(FolderHelper::DelDir(root + "/"), 0);
    EXPECT_FALSE(fs::exists(root));
    EXPECT_EQ(readFile(outside + "/keep.txt"), "keep");  // links were not followed
    EXPECT_EQ(FolderHelper::DelDir(root), 0);              // gone already

    // A link to a folder: the link goes, the folder stays.
    fs::create_symlink(outside, dir.file("alias"));
    EXPECT_EQ(FolderHelper::DelDir(dir.file("alias")), 0);
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(dir.file("alias"))));
    EXPECT_EQ(readFile(outside + "/keep.txt"), "keep");
}

// A symlink given in any spelling is removed as a link; its target stays.
TEST_F(FileHelperTest, ASymlinkIsRemovedAsALinkHoweverItIsWritten) {
    // The link's target holds a nested file as well, so both a shallow and a recursive deletion
    // through the link would be noticed.
    const std::string decoy = dir.file("decoy");
    struct Case {
        const char* spelling;
        std::string target;
    } cases[] = {
        {"alias", decoy},      {"alias/", decoy},          {"alias//", decoy},
        {"alias/.", decoy},    {"alias/./", decoy},        {"./alias/", decoy},
        {"alias/", dir.file("file.txt")},  // a link to a file, written as a folder
    };
    // A trailing slash or "/." makes the system resolve the link and look at its target, so a
    // plain check of the path as written would see a folder and not a link.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spelling);
        // The target's contents are written again for each case, so damage done in one case isn't
        // reported again in the next.
        fs::create_directories(decoy + "/sub");
        writeFile(decoy + "/keep.txt", "keep");
        writeFile(decoy + "/sub/deep.txt", "deep");
        writeFile(dir.file("file.txt"), "file");
        const std::string link = dir.file("alias");
        fs::create_symlink(c.target, link);
        EXPECT_EQ(FolderHelper::DelDir(dir.path() + c.spelling), 0);
        // symlink_status looks at the link itself. A check that followed the link would describe
        // the target, which is supposed to stay.
        EXPECT_FALSE(fs::is_symlink(fs::symlink_status(link)));
        // Removes a link that a failed case left behind, as creating the next one would otherwise
        // throw. The error code overload keeps a missing link from being an error.
        std::error_code ec;
        fs::remove(link, ec);
        EXPECT_EQ(readFile(decoy + "/keep.txt"), "keep");
        EXPECT_EQ(readFile(decoy + "/sub/deep.txt"), "deep");
        EXPECT_EQ(readFile(dir.file("file.txt")), "file");
    }
}

// Only the deciding function sees these paths: with a broken guard a call of
// DelDir on them would start deleting the machine's files.
TEST_F(FileHelperTest, TheRootIsRefusedHoweverItIsSpelled) {
    fs::create_directories(dir.file("folder"));
    // These links reach the root directly, through a second link and through /proc, so comparing
    // the path's text with "/" can't be enough to recognise it. The last link leads to an ordinary
    // folder and must stay deletable.
    fs::create_directory_symlink("/", dir.file("to-root"));
    fs::create_directory_symlink(dir.file("to-root"), dir.file("to-link"));
    fs::create_directory_symlink("/proc/self/root", dir.file("to-proc-root"));
    fs::create_directory_symlink(dir.file("folder"), dir.file("to-folder"));
    // The process id gives another spelling of /proc/self/root that has no "self" in it.
    const std::string pid = std::to_string(::getpid());
    struct Case {
        std::string path;
        bool refused;
    } cases[] = {
        {"/", true},
        {"//", true},
        {"/.", true},
        {"/./", true},
        {"//.//", true},
        {"/././.", true},
        {"/proc/self/root", true},
        {"/proc/self/root/", true},
        {"/proc/self/root/.", true},
        {"//proc//self//root//", true},
        {"/proc/" + pid + "/root/", true},
        {"/proc/self/root/proc/self/root/", true},
        {dir.file("to-root"), true},
        {dir.file("to-root/"), true},
        {dir.file("to-root/."), true},
        {dir.file("to-link/"), true},
        {dir.file("to-proc-root"), true},
        {"/..", true},
        {"/proc/self/cwd/../..", true},
        {dir.file("folder/.."), true},
        {"", true},
        {"folder", true},
        {"./folder", true},
        {dir.file("folder"), false},
        {dir.file("folder/"), false},
        {dir.file("./folder/."), false},
        {dir.file("to-folder/"), false},
        {dir.file("not/there/yet"), false},
    };
    // A path that doesn't exist is not refused, which agrees with DelDir returning 0 for a folder
    // that is already gone. Relative paths and paths with ".." are refused even where they name a
    // harmless folder.
    for (const Case& c : cases) EXPECT_EQ(hbr::deletionRefused(c.path), c.refused) << c.path;
}

// The file system sees a path only up to a NUL byte: every helper refuses a
// path holding one, and the file or folder of its prefix is left alone.
TEST_F(FileHelperTest, APathWithANulByteIsRefusedByEveryHelper) {
    // Built by count and character, because a string made from the literal "\0" would end at the
    // NUL and be empty.
    const std::string nul(1, '\0');
    const std::string victim = dir.file("victim");
    fs::create_directories(victim + "/sub");
    writeFile(victim + "/keep.txt", "keep");
    const std::string file = dir.file("x.txt");
    writeFile(file, "x");
    // Shared by both listing cases. It must stay empty, so a refused listing may not add the
    // entries of the folder named by the prefix.
    std::vector<std::string> listed;
    struct Case {
        const char* what;
        // Wraps the differing results of the helpers into one answer: false for the tests of
        // existence, -1 for the folder functions and kCodeRefused for the others.
        std::function<bool()> refused;
    } cases[] = {
        {"isFileExists", [&] { return !FileHelper::isFileExists(file + nul + ".VRLP"); }},
        {"copyFile from", [&] { return FileHelper::copyFile(file + nul + ".VRLP", dir.file("c1")) == kCodeRefused; }},
        {"copyFile to", [&] { return FileHelper::copyFile(file, dir.file("c2") + nul + "x") == kCodeRefused; }},
        {"copyDatabaseFile from",
         [&] { return FileHelper::copyDatabaseFile(file + nul + ".VRLP", dir.file("c3")) == kCodeRefused; }},
        {"copyDatabaseFile to",
         [&] { return FileHelper::copyDatabaseFile(file, dir.file("c4") + nul + "x") == kCodeRefused; }},
        {"delFile", [&] { return FileHelper::delFile(file + nul + ".VRLP") == kCodeRefused; }},
        {"FolderExists", [&] { return !FolderHelper::FolderExists(victim + nul + "/sub"); }},
        {"createDirFolder", [&] { return FolderHelper::createDirFolder(dir.file("made") + nul + "/sub") == -1; }},
        {"DelDir", [&] { return FolderHelper::DelDir(victim + nul + "/sub") == -1; }},
        {"FilesInFolder", [&] { return FolderHelper::FilesInFolder(victim + nul + "/sub", listed) == -1; }},
        {"SubFolderPathsR", [&] { return FolderHelper::SubFolderPathsR(victim + nul + "/sub", listed) == -1; }},
        {"isDiskEnough", [&] { return DiskHelper::isDiskEnough(victim + nul + "/sub", 1.0).code == kCodeRefused; }},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.refused()) << c.what;
        EXPECT_TRUE(listed.empty()) << c.what;
        EXPECT_EQ(readFile(victim + "/keep.txt"), "keep") << c.what;
        EXPECT_EQ(readFile(file), "x") << c.what;
        std::vector<std::string> names;
        // Listing the temporary folder catches stray copies such as c1 to c4, cut off at the NUL
        // or not, and leftover temporary files. Only x.txt is expected, since victim is a folder.
        FolderHelper::FilesInFolder(dir.path(), names);
        EXPECT_EQ(names, std::vector<std::string>{"x.txt"}) << c.what;
        EXPECT_FALSE(fs::exists(dir.file("made"))) << c.what;
    }
}

TEST_F(FileHelperTest, CopyAndDeleteFiles) {
    // The length is given because the text holds a NUL: 5 bytes, the NUL and 4 more make 10. A
    // copy that treated the content as a C string would lose the end.
    writeFile(dir.file("src"), std::string("bytes\0more", 10));
    writeFile(dir.file("taken"), "mine");
    // An existing target is neither overwritten nor changed.
    EXPECT_EQ(FileHelper::copyFile(dir.file("src"), dir.file("taken")), kCodeExists);
    EXPECT_EQ(readFile(dir.file("taken")), "mine");
    // A missing source and a missing target folder give different codes, so a caller can tell
    // which side failed.
    EXPECT_EQ(FileHelper::copyFile(dir.file("nope"), dir.file("dst")), kCodeNotFound);
    EXPECT_EQ(FileHelper::copyFile(dir.file("src"), dir.file("no/such/dst")), kCodeIO);
    ASSERT_EQ(FileHelper::copyFile(dir.file("src"), dir.file("dst")), 0);
    EXPECT_EQ(readFile(dir.file("dst")), std::string("bytes\0more", 10));

    EXPECT_EQ(FileHelper::delFile(dir.file("dst")), 0);
    EXPECT_FALSE(FileHelper::isFileExists(dir.file("dst")));
    // Deleting a missing file is an error here, whereas DelDir counts a missing folder as success.
    EXPECT_NE(FileHelper::delFile(dir.file("dst")), 0);
    fs::create_directories(dir.file("folder"));
    EXPECT_NE(FileHelper::delFile(dir.file("folder")), 0);
    std::vector<std::string> names;
    FolderHelper::FilesInFolder(dir.path(), names);
    EXPECT_EQ(names, (std::vector<std::string>{"src", "taken"}));  // no temporary left behind
}

// Built on the service fixture, because these tests need a work file and a service to open it
// with.
class DatabaseCopyTest : public ServiceFixtureTest {};

TEST_F(DatabaseCopyTest, CopiesOnlyCommittedDataOfALiveFile) {
    OpenFile f(service, workPath);
    ASSERT_TRUE(f);
    ASSERT_EQ(f.idm->addITableData(makeRow("T_FxItem_1", {{"CName_1", 2, "committed"}}), 1).code, 0);
    ASSERT_EQ(f.session->commit().code, 0);
    ASSERT_EQ(f.idm->addITableData(makeRow("T_FxItem_1", {{"CName_1", 2, "pending"}}), 1).code, 0);

    ASSERT_EQ(FileHelper::copyDatabaseFile(workPath, dir.file("copy.hbr")), 0);
    EXPECT_EQ(FileHelper::copyDatabaseFile(workPath, dir.file("copy.hbr")), kCodeExists);
    {
        OpenFile copy(service, dir.file("copy.hbr"));
        ASSERT_TRUE(copy) << copy.result.msg;
        EXPECT_EQ(copy.idm->modelName, "M_Fixture");
        std::list<ITableData> rows;
        ASSERT_EQ(copy.idm->getITableData("T_FxItem_1", {}, rows, nullptr).code, 0);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(getColumnValue(rows.front(), "CName_1"), "committed");
    }
    EXPECT_TRUE(f.session->hasPendingWrites());  // the copy left the live session alone
    EXPECT_EQ(f.session->commit().msg, "2");

    writeFile(dir.file("text"), "not a database at all, but long enough to have a header....");
    {
        qemtest::LogCapture log;  // a failed copy logs why
        EXPECT_EQ(FileHelper::copyDatabaseFile(dir.file("text"), dir.file("copy2.hbr")), kCodeNotOurs);
        EXPECT_TRUE(log.hasError("FileHelper::copyDatabaseFile()",
                                 "cannot read the file identity: file is not a database: " + dir.file("text")));
        EXPECT_NE(FileHelper::copyDatabaseFile(dir.file("nope"), dir.file("copy3.hbr")), 0);
    }
    std::vector<std::string> names;
    FolderHelper::FilesInFolder(dir.path(), names);
    names.erase(std::remove(names.begin(), names.end(), "HBRService.log"), names.end());  // the log of the failures
    EXPECT_EQ(names, (std::vector<std::string>{"HBRConfig.hbr", "copy.hbr", "text", "work.hbr"}));
}

// A process that is gone (reaped) and one that runs until the object goes.
struct ChildProcesses {
    ChildProcesses() {
        gone = ::fork();
        // _exit ends the child at once, without running the exit handlers or flushing the output
        // buffers it inherited from the test process.
        if (gone == 0) ::_exit(0);
        ::waitpid(gone, nullptr, 0);
        // This child only waits for a signal, so its process id stays in use while the test runs.
        running = ::fork();
        if (running == 0) {
            ::pause();
            ::_exit(0);
        }
    }
    ~ChildProcesses() {
        ::kill(running, SIGKILL);
        ::waitpid(running, nullptr, 0);
    }
    pid_t gone = -1, running = -1;
};

// Temporary files left by a killed copy or creation are removed by the next
// copy or creation in their folder; those of a running process, of another
// process id space and files of other forms stay. One table row per kind of
// operation, each in a folder of its own.
TEST_F(DatabaseCopyTest, TheNextCopyOrCreationRemovesOnlyTheTemporariesOfProcessesThatAreGone) {
    ChildProcesses children;
    // Both ids go into file names below, so the test stops here if a fork failed.
    ASSERT_GT(children.gone, 0);
    ASSERT_GT(children.running, 0);
    writeFile(dir.file("plain"), "bytes");
    struct Case {
        const char* what;
        // Gives the three operations one form: write a new file at the target path and return 0 on
        // success.
        std::function<int(const std::string& target)> run;
    } cases[] = {
        {"creation", [](const std::string& t) { return HBRService::createConfigDatabase(t, fixtureConfigModel()).code; }},
        {"copy", [&](const std::string& t) { return FileHelper::copyFile(dir.file("plain"), t); }},
        {"database copy", [&](const std::string& t) { return FileHelper::copyDatabaseFile(workPath, t); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = dir.file(std::string(c.what) + "/");
        const std::string elsewhere = dir.file(std::string(c.what) + "-elsewhere/");
        fs::create_directories(folder);
        fs::create_directories(elsewhere);
        const std::string ours = hbr::temporaryPrefix(folder + "x.hbr");
        // Skips the five characters of ".tmp-" and takes the next eight, so
        // "x.hbr.tmp-0a1b2c3d-4711-" gives "0a1b2c3d". The tag is needed to build names below that
        // are wrong in just one part.
        const std::string tag = ours.substr(ours.find(".tmp-") + 5, 8);
        const std::string gone = std::to_string(children.gone);
        const std::string stale = hbr::temporaryPrefix(folder + "x.hbr", children.gone);
        // A removable name ends in six letters or digits, optionally followed by "-journal". The
        // entry for other.VRLP shows that the clean-up covers temporaries of other final names,
        // not just those of the file being written.
        const std::vector<std::string> removed = {
            stale + "AbC123",
            stale + "AbC123-journal",
            hbr::temporaryPrefix(folder + "other.VRLP", children.gone) + "zz99ZZ",
        };
        // Each name misses the removable form or its conditions in one respect: a live owner,
        // another tag, no process id, five or seven characters or a "!" at the end, a leading zero
        // in the id, no final name, another suffix or another folder. For the foreign tag
        // "ffffffff" is used, or "eeeeeeee" should this process really have the first.
        const std::vector<std::string> kept = {
            hbr::temporaryPrefix(folder + "x.hbr", children.running) + "Live01",  // another host writing
            ours + "Mine01",                                                       // this process
            folder + "x.hbr.tmp-" + (tag == "ffffffff" ? "eeeeeeee" : "ffffffff") + "-" + gone + "-Other1",
            folder + "x.hbr.tmp-AbC123",                                           // no process id
            stale + "AbC12",
            stale + "AbC1234",
            stale + "AbC12!",
            folder + "x.hbr.tmp-" + tag + "-0" + gone + "-AbC123",
            folder + ".tmp-" + tag + "-" + gone + "-AbC123",                      // no final name
            stale + "AbC123-wal",
            hbr::temporaryPrefix(elsewhere + "x.hbr", children.gone) + "AbC123",  // another folder
        };
        for (const std::string& f : removed) writeFile(f, "left by a killed process");
        for (const std::string& f : kept) writeFile(f, "not to be removed");
        // "Folder" has six letters, so the name fits the removable form and only being a folder
        // protects it.
        fs::create_directories(stale + "Folder");  // not a regular file

        // The target's name differs from x.hbr, so nothing is removed merely for belonging to the
        // same final file.
        ASSERT_EQ(c.run(folder + "target.hbr"), 0);
        EXPECT_TRUE(FileHelper::isFileExists(folder + "target.hbr"));
        for (const std::string& f : removed) EXPECT_FALSE(fs::exists(f)) << f;
        for (const std::string& f : kept) EXPECT_EQ(readFile(f), "not to be removed") << f;
        EXPECT_TRUE(fs::is_directory(stale + "Folder"));
        std::vector<std::string> expected = {"target.hbr"};  // and what was kept here, nothing more
        // Leaves out the file kept in the other folder, then cuts off the folder part, because the
        // listing returns bare names.
        for (const std::string& f : kept)
            if (f.compare(0, folder.size(), folder) == 0) expected.push_back(f.substr(folder.size()));
        // FilesInFolder returns sorted names, so the expected list has to be sorted before the two
        // are compared.
        std::sort(expected.begin(), expected.end());
        std::vector<std::string> names;
        FolderHelper::FilesInFolder(folder, names);
        EXPECT_EQ(names, expected);
    }
}

TEST_F(FileHelperTest, DiskSpaceFromTheNearestExistingFolder) {
    // None of these folders exist, so the answer has to come from a parent that does.
    ResultMsg r = DiskHelper::isDiskEnough(dir.file("not/made/yet"), 1.0);
    EXPECT_EQ(r.code, 0) << r.msg;
    EXPECT_NE(DiskHelper::isDiskEnough(dir.path(), 1e18).code, 0);

    // The simulated value is set through a static function and outlives this test's objects, so it
    // must be switched off again before the test ends.
    DiskHelper::setSimulatedFreeKiB(100.0);
    EXPECT_EQ(DiskHelper::isDiskEnough(dir.path(), 50.0).code, 0);
    r = DiskHelper::isDiskEnough(dir.path(), 2097152.0);
    EXPECT_EQ(r.code, kCodeNoSpace);
    EXPECT_FALSE(r.msg.empty());
    // A negative value ends the simulation. Were it taken as the free space, the next check for 50
    // would fail.
    DiskHelper::setSimulatedFreeKiB(-1.0);
    EXPECT_EQ(DiskHelper::isDiskEnough(dir.path(), 50.0).code, 0);
}

TEST(DynamicLoadingTest, LoadsByAbsolutePathOnly) {
    // The address of a function inside the library identifies the library, so the test needs no
    // fixed install path.
    std::string folder = ModuleFolderOf(reinterpret_cast<const void*>(&HBRService::GetLogger));
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.front(), '/');
    // The trailing slash lets the file name be appended directly, as the next call does.
    EXPECT_EQ(folder.back(), '/');
    HMODULE_T lib = LoadLibraryA((folder + "libHBRService.so").c_str());
    ASSERT_NE(lib, nullptr);
    // The library exports C++ functions, so the lookup needs the mangled name of
    // HBRService::GetLogger.
    EXPECT_NE(GetProcAddress(lib, "_ZN10HBRService9GetLoggerEv"), nullptr);
    EXPECT_EQ(GetProcAddress(lib, "NoSuchEntryPoint"), nullptr);
    // The same library was just loaded by its full path, and its bare name is still refused.
    EXPECT_EQ(LoadLibraryA("libHBRService.so"), nullptr);  // never through the search path
    EXPECT_EQ(LoadLibraryA((folder + "libNoSuchThing.so").c_str()), nullptr);
    EXPECT_EQ(LoadLibraryA(nullptr), nullptr);
    EXPECT_EQ(ModuleFolderOf(nullptr), "");
}

}  // namespace

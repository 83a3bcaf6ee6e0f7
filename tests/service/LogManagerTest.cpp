// The logger: a buffered file opened lazily, and the memory sink of the tests.
#include "HBRService.h"
#include "LogManager.h"
#include "TestSupport.h"

#include "FileHelper.h"
#include "StringHelper.h"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

using namespace qemtest;

namespace {

// Tests the logger's two outputs: a buffered file, where each line starts with a time stamp and
// control characters are escaped, and a memory sink that receives the texts as given. File checks
// follow one order: set the path, write, flush, then read the file back. Some tests use a
// LogManager of their own, while the capture test works on the shared logger from
// HBRService::GetLogger and therefore has to put its default path back. The last test writes for
// about two seconds to check the stamps around changes of the second.
class LogManagerTest : public TempDirTest {};

TEST_F(LogManagerTest, WritesTimeStampedLinesToItsFileLazily) {
    LogManager log;
    EXPECT_EQ(log.getLogFile(), "./HBRService.log");
    log.setLogFile(dir.file("service.log"));
    // Setting the path alone creates nothing.
    EXPECT_FALSE(FileHelper::isFileExists(dir.file("service.log")));
    log.appendMsg("\xE5\xBC\x80\xE5\xA7\x8B message ");
    log.appendError("Place::op() ", "went wrong");
    log.appendError(0, "Place::step()", "fine");
    // Lines are buffered, so the file has to be flushed before its content can be compared.
    log.flush();
    std::vector<std::string> lines = logLinesOf(dir.file("service.log"));
    ASSERT_EQ(lines.size(), 3u) << readFile(dir.file("service.log"));
    // The expected text starts after the time stamp, and the blank at the end of the message is
    // kept.
    EXPECT_EQ(lines[0], " [MSG] \xE5\xBC\x80\xE5\xA7\x8B message ");
    EXPECT_EQ(lines[1], " [ERROR] Place::op()  | went wrong");
    EXPECT_EQ(lines[2], " [STEP 0] Place::step() | fine");

    log.setLogFile(dir.file("no/folder/x.log"));  // cannot open: lines are dropped, nothing fails
    log.appendMsg("lost");
    log.flush();
}

// A log path that names a database file is never opened: lines appended
// would damage the file, and closing the log would drop the locks that this
// process's sessions hold on it. Its lines are dropped.
TEST_F(LogManagerTest, ADatabaseFileIsNeverTakenAsTheLog) {
    const std::string db = dir.file("work.hbr");
    execSql(db, "CREATE TABLE t (x); INSERT INTO t VALUES (1)");
    const std::string bytes = readFile(db);
    LogManager log;
    log.setLogFile(db);
    log.appendMsg("not into the database");
    log.appendError("Place::op() ", "nor this");
    log.flush();
    EXPECT_TRUE(readFile(db) == bytes) << "the database file was written";
}

TEST_F(LogManagerTest, ControlCharactersInTextsAndLocationsAreEscapedInTheFile) {
    // Each text as a message, and as the location and the text of an error
    // and a step line: one line in the file each, the text escaped; the
    // memory sink keeps it as given.
    struct Case {
        std::string text;
        std::string written;
    };
    // The first case would start a forged second line if its line break were written raw. Others
    // put a control character straight after 8, 12 or 16 ordinary bytes, or at the very end. Bytes
    // above 0x7f pass unchanged, even when they aren't valid UTF-8, and so does a backslash
    // already in the text.
    const Case cases[] = {
        {"name\n2024-01-01 00:00:00 [ERROR] forged | line", "name\\n2024-01-01 00:00:00 [ERROR] forged | line"},
        {"cr\rlf\ntab\t", "cr\\rlf\\ntab\\t"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"\x01\x1b[31m\x1f\x7f", "\\x01\\x1b[31m\\x1f\\x7f"},
        {"C:\\ship\\n", "C:\\ship\\n"},
        {"\xE8\x88\xB9\xE4\xBD\x93 \xff\x80", "\xE8\x88\xB9\xE4\xBD\x93 \xff\x80"},
        {"01234567\n", "01234567\\n"},
        {"0123456789abcdef\x7f", "0123456789abcdef\\x7f"},
        {"\xE8\x88\xB9\xE4\xBD\x93\xE5\x89\x96\xE9\x9D\xA2\x1f", "\xE8\x88\xB9\xE4\xBD\x93\xE5\x89\x96\xE9\x9D\xA2\\x1f"},
        {" plain, and longer than eight ", " plain, and longer than eight "},
        {"", ""},
    };
    LogManager log;
    log.setLogFile(dir.file("escaped.log"));
    std::vector<LogLine> sink;
    log.setMemorySink(&sink);
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        log.appendMsg(c.text);
        log.appendError(c.text, c.text);
        log.appendError(3, c.text, c.text);
        expected.push_back(" [MSG] " + c.written);
        expected.push_back(" [ERROR] " + c.written + " | " + c.written);
        expected.push_back(" [STEP 3] " + c.written + " | " + c.written);
    }
    log.flush();
    EXPECT_EQ(logLinesOf(dir.file("escaped.log")), expected);

    // Every case adds three entries in a fixed order, so case 2 is found at indexes 6, 7 and 8.
    ASSERT_EQ(sink.size(), 3 * std::size(cases));
    for (size_t k = 0; k < std::size(cases); ++k) {
        EXPECT_EQ(sink[3 * k].text, cases[k].text);
        EXPECT_EQ(sink[3 * k + 1].location, cases[k].text);
        EXPECT_EQ(sink[3 * k + 2].text, cases[k].text);
    }
}

TEST_F(LogManagerTest, TheMemorySinkGetsEveryKindOfLine) {
    // Sends the shared logger to the temporary folder, so the line written after the capture can
    // be found there.
    HBRService::GetLogger()->setLogFile(dir.file("process.log"));
    {
        LogCapture capture;
        LogManager* log = HBRService::GetLogger();
        // Repeated calls must return the same object, otherwise the capture could be attached to a
        // different logger.
        EXPECT_EQ(log, HBRService::GetLogger());
        log->appendMsg("hello");
        log->appendError("Loc::f()", "bad");
        log->appendError(7, "Loc::g()", "step");
        ASSERT_EQ(capture.lines.size(), 3u);
        EXPECT_TRUE(capture.hasMessage("hello"));
        EXPECT_TRUE(capture.hasError("Loc::f()", "bad"));
        EXPECT_EQ(capture.lines[2].kind, LogLine::Step);
        EXPECT_EQ(capture.lines[2].code, 7);
        EXPECT_EQ(capture.lines[2].location, "Loc::g()");
    }
    // The capture has ended with its block, so this line has to reach the file again.
    HBRService::GetLogger()->appendMsg("after the capture");
    HBRService::GetLogger()->flush();
    EXPECT_NE(readFile(dir.file("process.log")).find("after the capture"), std::string::npos);
    // The logger outlives this test, so it must not keep pointing into a temporary folder.
    HBRService::GetLogger()->setLogFile("./HBRService.log");
}

TEST_F(LogManagerTest, EachLineCarriesTheSecondItWasWrittenIn) {
    // The library's own message lines in a run that crosses second
    // boundaries: every line's stamp lies between the clock's second read
    // just before and just after it was written, also at the boundaries.
    LogManager log;
    log.setLogFile(dir.file("seconds.log"));
    std::vector<std::pair<std::string, std::string>> bounds;
    // A span of 2.1 seconds crosses at least two second boundaries, whatever moment it starts at.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(2100);
    while (std::chrono::steady_clock::now() < end) {
        const std::string before = StringHelper::currTimeStr(0);
        // The number in the line equals its index in bounds, which lets the check below match each
        // line with its two clock readings.
        log.appendOwnMsgParts({"line ", std::to_string(bounds.size())});
        bounds.emplace_back(before, StringHelper::currTimeStr(0));
        const auto pause = std::chrono::steady_clock::now() + std::chrono::microseconds(100);
        // Spins instead of sleeping, because a sleep may last much longer than 100 microseconds
        // and leave few lines near a boundary.
        while (std::chrono::steady_clock::now() < pause) {
        }
    }
    log.flush();
    const std::string text = readFile(dir.file("seconds.log"));
    size_t start = 0, k = 0;
    // Visits only lines that end in a line break, while k counts them along with bounds.
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1, ++k) {
        ASSERT_LT(k, bounds.size());
        const std::string line = text.substr(start, nl - start);
        ASSERT_EQ(line.substr(19), " [MSG] line " + std::to_string(k));
        // The stamp is 19 characters long, as in "2024-01-01 00:00:00". Its fields run from year
        // to second with fixed widths, so comparing the texts compares the times.
        const std::string stamp = line.substr(0, 19);
        EXPECT_LE(bounds[k].first, stamp) << "line " << k;
        EXPECT_LE(stamp, bounds[k].second) << "line " << k;
    }
    // Shows that no line was lost, since the loop alone would also pass on a file that ends early.
    EXPECT_EQ(k, bounds.size());
    EXPECT_NE(bounds.front().first, bounds.back().second);  // the run crossed a second
}

}  // namespace

// The logger: a buffered file opened lazily, and the memory sink of the tests.
#include "HBRService.h"
#include "LogManager.h"
#include "TestSupport.h"

#include "FileHelper.h"

using namespace qemtest;

namespace {

class LogManagerTest : public TempDirTest {};

TEST_F(LogManagerTest, WritesTimeStampedLinesToItsFileLazily) {
    LogManager log;
    EXPECT_EQ(log.getLogFile(), "./HBRService.log");
    log.setLogFile(dir.file("service.log"));
    EXPECT_FALSE(FileHelper::isFileExists(dir.file("service.log")));
    log.appendMsg("\xE5\xBC\x80\xE5\xA7\x8B message ");
    log.appendError("Place::op() ", "went wrong");
    log.appendError(0, "Place::step()", "fine");
    log.flush();
    std::string text = readFile(dir.file("service.log"));
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    ASSERT_EQ(lines.size(), 3u) << text;
    EXPECT_EQ(lines[0].substr(19), " [MSG] \xE5\xBC\x80\xE5\xA7\x8B message ");
    EXPECT_EQ(lines[1].substr(19), " [ERROR] Place::op()  | went wrong");
    EXPECT_EQ(lines[2].substr(19), " [STEP 0] Place::step() | fine");

    log.setLogFile(dir.file("no/folder/x.log"));  // cannot open: lines are dropped, nothing fails
    log.appendMsg("lost");
    log.flush();
}

TEST_F(LogManagerTest, TheMemorySinkGetsEveryKindOfLine) {
    HBRService::GetLogger()->setLogFile(dir.file("process.log"));
    {
        LogCapture capture;
        LogManager* log = HBRService::GetLogger();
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
    HBRService::GetLogger()->appendMsg("after the capture");
    HBRService::GetLogger()->flush();
    EXPECT_NE(readFile(dir.file("process.log")).find("after the capture"), std::string::npos);
    HBRService::GetLogger()->setLogFile("./HBRService.log");
}

}  // namespace

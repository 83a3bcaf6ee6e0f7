// The default project top folder and the XML template path.
#include "FacadeTestSupport.h"

#include "FileHelper.h"

using namespace facadetest;

TEST_F(SmallConfigTest, DefaultProjectTopFolderIsNormalisedAndKeptOnFailure) {
    start();
    const std::string folder = dir.path() + "projects";
    ASSERT_EQ(FolderHelper::createDirFolder(folder), 0);
    struct Case {
        std::string folder;
        int code;
        std::string stored;
    } cases[] = {
        {folder, 0, folder + "/"},
        {dir.path() + "missing", 1, folder + "/"},
        {dir.path() + "/projects//", 0, folder + "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        // A fresh capture for each case keeps an earlier error from satisfying this check.
        qemtest::LogCapture log;
        ResultMsg r = HarboraNew::setDefaultProjectTopFolder(c.folder);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.msg, c.code == 0 ? "" : "设置默认项目总目录失败！目录不存在！");
        EXPECT_EQ(log.hasError("HarboraNew::setDefaultProjectTopFolder() ", "设置默认项目总目录失败！目录不存在！"),
                  c.code != 0);
        EXPECT_EQ(HarboraNew::getDefaultProjectTopFolder(), c.stored);
    }
}

TEST_F(SmallConfigTest, XMLTemplatePathNeedsAnExistingFileAndOutlivesTheFacade) {
    start();
    const std::string xml = dir.file("template.xml");
    qemtest::writeFile(xml, "<template/>");
    qemtest::LogCapture log;
    ResultMsg r = HarboraNew::setXMLTemplatePath(xml);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.msg, "");
    EXPECT_TRUE(log.hasMessage("设置XMLTemplatePath = " + xml));
    EXPECT_EQ(HarboraNew::getXMLTemplatePath(), xml);

    r = HarboraNew::setXMLTemplatePath(dir.file("missing.xml"));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.msg, "ERROR：XML输入输出格式模板文件不存在!");
    EXPECT_EQ(HarboraNew::getCurrPlatformStatus(), r.msg);
    EXPECT_TRUE(log.hasError("HarboraNew::setXMLTemplatePath()", r.msg));
    // The failed call leaves the earlier path in place.
    EXPECT_EQ(HarboraNew::getXMLTemplatePath(), xml);

    facade.reset();
    EXPECT_EQ(HarboraNew::getXMLTemplatePath(), xml);
    // Teardown keeps the last error in the status; only the next start resets it to "OK".
    EXPECT_EQ(HarboraNew::getCurrPlatformStatus(), "ERROR：XML输入输出格式模板文件不存在!");
    start();
    EXPECT_EQ(HarboraNew::getCurrPlatformStatus(), "OK");
}

// Hostile texts in text columns and finder values: stored and read back byte
// for byte, and never able to change what a query selects or deletes; in
// paths and names, never able to forge a line of the log.
#include "RecordTestSupport.h"
#include "ReliabilitySupport.h"

#include "D2_LongPanelDAO.h"
#include "DAOFinder.h"
#include "HBRService.h"
#include "LogManager.h"
#include "OwnedList.h"
#include "ProjectDAO.h"
#include "PathRules.h"
#include "ProjectOpenedDAO.h"
#include "Record.h"

#include <sqlite3.h>

#include <iostream>
#include <stdexcept>

namespace {

struct HostileText {
    const char* name;
    std::string text;
};

std::string megabyte() {
    const std::string piece = std::string("O'Brien'; DROP TABLE T_D2_LongPanel_27; -- 100%_\0 船体 \"x\" ", 62);
    std::string big;
    while (big.size() < (1u << 20)) big += piece;
    big.resize(1u << 20);
    return big;
}

const std::vector<HostileText>& hostileTexts() {
    static const std::vector<HostileText> texts = {
        {"single quote", "O'Brien"},
        {"quotes only", "''''"},
        {"lone quote", "'"},
        {"quote injection", "x' OR '1'='1"},
        {"closing injection", "') OR 1=1 --"},
        {"double quotes", "\"T_D2_LongPanel_27\""},
        {"percent", "100%"},
        {"percent alone", "%"},
        {"underscore alone", "_"},
        {"like pattern", "a_c%"},
        {"semicolon", ";"},
        {"statement", "a; DROP TABLE T_D2_LongPanel_27; --"},
        {"comment", "--"},
        {"block comment", "/* x */"},
        {"backslash", "C:\\ship\\hull\\"},
        {"NUL inside", std::string("before\0after", 12)},
        {"NUL alone", std::string(1, '\0')},
        {"control characters", "tab\tnewline\ncarriage\r"},
        {"blanks around", "  padded  "},
        {"Chinese", "船体 剖面 —— 甲板"},
        {"not UTF-8", "\xff\xfe\x80"},
        {"placeholder", "?1 ?"},
        {"1 MB", megabyte()},
    };
    return texts;
}

// Texts that must not be matched by any hostile value by accident.
const std::vector<std::string> kDecoys = {"", "x", "1", "O", "OBrien", "o'brien", "abc", "aXc", "100", "before",
                                          "after", "padded", "船体"};

// Every row of a table, serialised, as a connection of the test's own sees it.
std::string contentOf(const std::string& path, const std::string& table) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + path);
    sqlite3_stmt* st = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(db, ("SELECT * FROM \"" + table + "\" ORDER BY id").c_str(), -1, &st, nullptr) !=
        SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const void* p = sqlite3_column_blob(st, c);
            out += std::to_string(sqlite3_column_type(st, c)) + ":";
            if (p != nullptr) out.append(static_cast<const char*>(p), static_cast<size_t>(sqlite3_column_bytes(st, c)));
            out += '\x1f';
        }
        out += '\x1e';
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

bool equalIgnoringAsciiCase(const std::string& a, const std::string& b) {
    return StringHelper::strToLower(a) == StringHelper::strToLower(b);
}

class HostileTextTest : public qemtest::WorkDBTest {};

}  // namespace

TEST_F(HostileTextTest, TextColumnsKeepEveryTextByteForByte) {
    for (const HostileText& h : hostileTexts()) {
        SCOPED_TRACE(h.name);
        D2_LongPanelDAO panel;
        panel.name = h.text;
        panel.description = h.text;
        ASSERT_EQ(panel.save(0).code, 0);
        // The update path binds its values the same way.
        panel.shipStructureID = h.text;
        panel.segmentsPanelTypes = h.text + h.text;
        ASSERT_EQ(panel.save(0).code, 0);

        D2_LongPanelDAO* back = nullptr;
        ASSERT_EQ(D2_LongPanelDAO::FindByID(panel.ID, back).code, 0);
        ASSERT_NE(back, nullptr);
        std::unique_ptr<D2_LongPanelDAO> owned(back);
        EXPECT_TRUE(back->name == h.text);
        EXPECT_TRUE(back->description == h.text);
        EXPECT_TRUE(back->shipStructureID == h.text);
        EXPECT_TRUE(back->segmentsPanelTypes == h.text + h.text);
        EXPECT_EQ(back->description.size(), h.text.size());
        // Stored as text of exactly these bytes.
        EXPECT_EQ(committedCount("T_D2_LongPanel_27", "id = " + std::to_string(panel.ID) +
                                                          " AND typeof(CDescription_27) = 'text' AND "
                                                          "length(CAST(CDescription_27 AS BLOB)) = " +
                                                          std::to_string(h.text.size())),
                  1);
    }
}

TEST_F(HostileTextTest, FinderValuesSelectOnlyTheirOwnRows) {
    std::vector<std::pair<int, std::string>> stored;  // id, shipStructureID
    auto store = [&](const std::string& value) {
        D2_LongPanelDAO panel;
        panel.shipStructureID = value;
        ASSERT_EQ(panel.save(0).code, 0);
        stored.emplace_back(panel.ID, value);
    };
    for (const HostileText& h : hostileTexts()) store(h.text);
    for (const std::string& d : kDecoys) store(d);
    ASSERT_FALSE(HasFatalFailure());
    const std::string before = contentOf(workFile, "T_D2_LongPanel_27");

    int finds = 0;
    for (const HostileText& h : hostileTexts()) {
        SCOPED_TRACE(h.name);
        // Equality through the typed finder ("  =  ") and through DAOFinder (" = ").
        for (const char* op : {"  =  ", " = "}) {
            OwnedList<D2_LongPanelDAO> found;
            ASSERT_EQ(findRecordsBy<D2_LongPanelDAO>("_shipStructureID", op, quotedText(h.text), found).code, 0);
            ASSERT_EQ(found.size(), 1u) << "operator '" << op << "'";
            EXPECT_TRUE(found.front()->shipStructureID == h.text);
            ++finds;
        }
        // A like value is a pattern ("%" and "_" are its wildcards, letter case
        // is ignored), but quotes and statements in it stay part of the pattern.
        const bool plainPattern = h.text.find_first_of(std::string("%_\0", 3)) == std::string::npos &&
                                  h.text.size() < 10000 && !h.text.empty();
        if (plainPattern) {
            OwnedList<DAO> found;
            ResultMsg r = DAOFinder().findByOneAttr("D2_LongPanelDAO", "_shipStructureID", " like ",
                                                    quotedText(h.text), found, nullptr);
            EXPECT_EQ(r.code, 0) << r.msg;
            std::set<int> ids, expected;
            for (DAO* d : found) ids.insert(d->ID);
            for (const auto& [id, value] : stored)
                if (equalIgnoringAsciiCase(value, h.text)) expected.insert(id);
            EXPECT_EQ(ids, expected);
            ++finds;
        }
    }
    EXPECT_EQ(contentOf(workFile, "T_D2_LongPanel_27"), before);
    std::cout << "hostile texts: " << hostileTexts().size() << " texts, " << finds << " finds\n";
}

TEST_F(HostileTextTest, FolderPathsMatchAndDeleteOnlyTheirOwnRecord) {
    auto pathOf = [](const std::string& text) { return "/ships/" + text + "/hull/"; };
    for (const HostileText& h : hostileTexts()) {
        ProjectOpenedDAO opened;
        opened.name = h.name;
        opened.folderPath = pathOf(h.text);
        ASSERT_EQ(opened.save(0).code, 0) << h.name;
    }
    // Each save keeps one record per folder path: a loose match would have
    // taken another text's record for its own.
    OwnedList<ProjectOpenedDAO> all;
    ASSERT_EQ(ProjectOpenedDAO::FindAll(all), 0);
    ASSERT_EQ(all.size(), hostileTexts().size());

    size_t left = hostileTexts().size();
    for (const HostileText& h : hostileTexts()) {
        SCOPED_TRACE(h.name);
        OwnedList<ProjectOpenedDAO> found;
        ASSERT_EQ(ProjectOpenedDAO::FindByPath(pathOf(h.text), found), 0);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found.front()->name, h.name);
        // Stored as the folder form of the path (one "/" between names).
        EXPECT_TRUE(found.front()->folderPath == pathrules::matchForm(pathOf(h.text)));

        ProjectOpenedDAO byPath;  // no id: deletes by its folder path
        byPath.folderPath = pathOf(h.text);
        ASSERT_EQ(byPath.delself(0).code, 0);
        OwnedList<ProjectOpenedDAO> rest;
        ASSERT_EQ(ProjectOpenedDAO::FindAll(rest), 0);
        EXPECT_EQ(rest.size(), --left);
    }
}

TEST_F(HostileTextTest, LineBreaksInPathsAndNamesCannotForgeALogLine) {
    const std::string forged = "\n2024-01-01 00:00:00 [ERROR] Forged::line() | ";
    const std::string logFile = dir.file("hostile.log");
    LogManager* log = HBRService::GetLogger();
    log->setLogFile(logFile);
    // A project in a folder whose name holds the forged line, opened (a
    // message with its path), and a work file that is not there (an error
    // line with its path).
    ProjectDAO project;
    project.name = "hull" + forged + "name";
    project.folderPath = dir.file("hull" + forged + "folder/");
    project.projectFileName = "hull.VRLP";
    ResultMsg created = project.create();
    EXPECT_EQ(created.code, 0) << created.msg;
    ResultMsg opened = project.open();
    EXPECT_EQ(opened.code, 0) << opened.msg;
    EXPECT_NE(HarboraNew::setCurrentWorkDB(dir.file("missing" + forged + "file.VRLP"), 1).code, 0);
    log->flush();
    log->setLogFile("./HBRService.log");

    int escaped = 0;
    for (const std::string& line : qemtest::logLinesOf(logFile)) {
        EXPECT_TRUE(line.rfind(" [MSG] ", 0) == 0 || line.rfind(" [ERROR] ", 0) == 0 || line.rfind(" [STEP ", 0) == 0)
            << line;
        EXPECT_EQ(line.find(forged), std::string::npos) << line;
        escaped += line.find("\\n2024-01-01 00:00:00 [ERROR] Forged::line() | ") != std::string::npos;
    }
    EXPECT_GE(escaped, 2);
}

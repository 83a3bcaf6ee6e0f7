// Id-list texts and the save/get link pairs of the section model's records.
#include "RecordTestSupport.h"

#include "D2_LongPanelDAO.h"
#include "D2_SectionDAO.h"
#include "D2_TransHoleDAO.h"
#include "D2_TransPanelDAO.h"
#include "DAOFinder.h"
#include "IdList.h"
#include "Record.h"

#include <functional>

namespace {


// Checks the conversion between integer lists and comma-separated texts, first on the plain
// functions and then through the save and get methods of the section model's records. One table of
// list and text pairs drives both the in-memory round trip and the one through the database. A
// second table of save and get pairs drives two tests that give the text columns distinct values,
// so a method tied to the wrong column is noticed. Tests that store rows use the work database
// fixture; the others work on objects in memory.
struct TextCase {
    std::list<int> ids;
    std::string text;
};

// Each case must hold in both directions, so only texts in the written form belong here. "5,"
// would not do: it reads as {5}, which is written back as "5". Order and duplicates survive, as
// 3,1,3 shows, and the empty list is the empty text.
const TextCase kTexts[] = {
    {{}, ""},
    {{7}, "7"},
    {{3, 1, 3}, "3,1,3"},
    {{-1, 0, 12}, "-1,0,12"},
};

TEST(IdListText, ListsAndTextsConvertBothWays) {
    for (const TextCase& c : kTexts) {
        EXPECT_EQ(c.text, idlist::toText(c.ids));
        std::list<int> back;
        idlist::appendFromText(c.text, back);
        EXPECT_EQ(c.ids, back) << "\"" << c.text << "\"";
    }
}

TEST(IdListText, PiecesThatAreNotDecimalIntegersAreSkipped) {
    // A piece counts only if all of it is an integer that fits int: "12abc" does not give 12,
    // blanks and a plus sign are refused, and 99999999999 is dropped, not clamped. Both limits of
    // int are still accepted.
    const std::pair<std::string, std::list<int>> cases[] = {
        {"1,x,2", {1, 2}}, {"12abc", {}},       {" 5", {}},        {"5 ", {}},      {",", {}},
        {"5,", {5}},       {",,6", {6}},        {"+3", {}},        {"-0", {0}},     {"99999999999", {}},
        {"2147483647,-2147483648", {2147483647, -2147483648}},     {"1.5", {}},
    };
    for (const auto& [text, ids] : cases) {
        std::list<int> got;
        ResultMsg r = idlist::get(text, got);
        // Skipped pieces are not a failure: the code is 0 and the message empty even when nothing
        // could be read, so a caller cannot learn from the result that pieces were lost.
        EXPECT_EQ(0, r.code);
        EXPECT_EQ("", r.msg);
        EXPECT_EQ(ids, got) << "\"" << text << "\"";
    }
}

TEST(IdListText, GetAppendsBehindWhatTheListHeld) {
    D2_SectionDAO section;
    section.geometryIDs = "1,2";
    std::list<int> ids{9};
    EXPECT_EQ(0, section.getGeometryIDs(ids).code);
    EXPECT_EQ((std::list<int>{9, 1, 2}), ids);
    // A second get on the same list adds the ids again, so a caller who wants only the stored ids
    // must pass an empty list.
    EXPECT_EQ(0, section.getGeometryIDs(ids).code);
    EXPECT_EQ((std::list<int>{9, 1, 2, 1, 2}), ids);
}

class IdListSaveTest : public qemtest::WorkDBTest {};

TEST_F(IdListSaveTest, StoredTextAndReadBackFollowTheForm) {
    for (const TextCase& c : kTexts) {
        D2_SectionDAO section;
        ResultMsg saved = section.saveGeometryIDs(c.ids);
        ASSERT_EQ(0, saved.code) << saved.msg;
        // The save sets the object's own member too, so the object and its row agree without a
        // reload.
        EXPECT_EQ(c.text, section.geometryIDs);

        D2_SectionDAO* found = nullptr;
        ASSERT_EQ(0, D2_SectionDAO::FindByID(section.ID, found).code);
        // The owner takes the pointer before the next assertion, since a failed ASSERT returns
        // from the test at once.
        std::unique_ptr<D2_SectionDAO> owner(found);
        ASSERT_NE(nullptr, found);
        EXPECT_EQ(c.text, found->geometryIDs);
        std::list<int> back;
        EXPECT_EQ(0, found->getGeometryIDs(back).code);
        EXPECT_EQ(c.ids, back) << "\"" << c.text << "\"";
    }
}

TEST_F(IdListSaveTest, SaveOnANewRecordInsertsItAndGivesItsId) {
    D2_SectionDAO section;
    ASSERT_EQ(-1, section.ID);
    // An empty list is still saved: having no ids to store must not skip the insert.
    ResultMsg saved = section.saveGeometryIDs({});
    ASSERT_EQ(0, saved.code) << saved.msg;
    EXPECT_GT(section.ID, 0);
    EXPECT_EQ(1, committedCount("T_D2_Section_14", "id = " + std::to_string(section.ID)));
}

TEST_F(IdListSaveTest, SaveOnAGoneRowFailsAndTheMemberKeepsTheNewText) {
    D2_SectionDAO section;
    ASSERT_EQ(0, section.save(0).code);
    // The row is deleted through a second object with the same ID, so the first keeps its ID and
    // its next save is an update of a missing row, not an insert.
    D2_SectionDAO other;
    other.ID = section.ID;
    ASSERT_EQ(0, other.delself(0).code);

    ResultMsg saved = section.saveGeometryIDs({5, 6});
    EXPECT_EQ(1, saved.code);
    EXPECT_EQ("待update的DAO的ID，库内不存在，不能更新保存。", saved.msg);
    // The member is set before the update is tried and is not rolled back, so after a failure the
    // object holds "5,6" while the table is empty.
    EXPECT_EQ("5,6", section.geometryIDs);
    EXPECT_EQ(0, committedCount("T_D2_Section_14"));
}

// Every id-list pair of the section model's first records.
struct PairCase {
    const char* className;
    const char* column;
    std::function<ResultMsg(DAO&, std::list<int>)> save;
    std::function<ResultMsg(DAO&, std::list<int>&)> get;
};

// The static_cast is unchecked, so a pair may only be called with a record of its own Class; both
// loops below build the record from className. Stem is pasted behind "save" and "get" as it
// stands, hence the lower-case longPanelIDs in one row.
#define ID_LIST_PAIR(Class, Stem, Column)                                                        \
    PairCase {                                                                                   \
        #Class, Column,                                                                          \
            [](DAO& d, std::list<int> ids) { return static_cast<Class&>(d).save##Stem(ids); },  \
            [](DAO& d, std::list<int>& ids) { return static_cast<Class&>(d).get##Stem(ids); }   \
    }

const PairCase kPairs[] = {
    ID_LIST_PAIR(D2_SectionDAO, GeometryIDs, "CGeometryIDs_29"),
    ID_LIST_PAIR(D2_LongPanelDAO, InLongPanelIDs, "CInLongPanelIDs_38"),
    ID_LIST_PAIR(D2_LongPanelDAO, OutLongPanelIDs, "COutLongPanelIDs_38"),
    ID_LIST_PAIR(D2_LongPanelDAO, SegmentsPanelTypes, "CSegmentsPanelTypes_28"),
    ID_LIST_PAIR(D2_TransPanelDAO, GeometryIDs, "CGeometryIDs_34"),
    ID_LIST_PAIR(D2_TransPanelDAO, HoleIDs, "CHoleIDs_65"),
    ID_LIST_PAIR(D2_TransPanelDAO, LongPanelInIDs, "CLongPanelInIDs_42"),
    ID_LIST_PAIR(D2_TransPanelDAO, LongPanelOutIDs, "CLongPanelOutIDs_42"),
    ID_LIST_PAIR(D2_TransPanelDAO, LongStiffenerIDs, "CLongStiffenerIDs_44"),
    ID_LIST_PAIR(D2_TransPanelDAO, SeamIDs, "CSeamIDs_42"),
    ID_LIST_PAIR(D2_TransHoleDAO, longPanelIDs, "CLongPanelIDs_65"),
};

// Every text column of the class holding a text of its own ("<k>,<k>").
std::map<std::string, std::string> distinctTexts(const std::string& className) {
    std::map<std::string, std::string> values;
    int k = 100;
    // The counter moves on for columns of other types too, so each text is unique within the
    // class: a text column in fourth place gets "103,103". The class must be registered, as the
    // result of find is used unchecked.
    for (const ColumnInfo& c : RecordRegistry::find(className)->columns) {
        if (c.type == 2) values[c.name] = std::to_string(k) + "," + std::to_string(k);
        ++k;
    }
    return values;
}

TEST_F(IdListSaveTest, EachSaveChangesExactlyItsOwnColumn) {
    for (const PairCase& p : kPairs) {
        SCOPED_TRACE(std::string(p.className) + " " + p.column);
        std::unique_ptr<DAO> record = qemtest::recordWith(p.className, distinctTexts(p.className));
        ASSERT_EQ(0, record->save(0).code);
        // Taken after the first save, so the comparison covers the whole stored row with only the
        // pair's column replaced.
        qemtest::ColumnValues expected = qemtest::columnsOf(*record);
        for (auto& [column, value] : expected)
            if (column == p.column) value = "41,3,41";

        // The list mixes two numbers, so its text cannot equal any of the "k,k" fillers.
        ResultMsg saved = p.save(*record, {41, 3, 41});
        ASSERT_EQ(0, saved.code) << saved.msg;

        DAO* found = nullptr;
        // The row is read afresh from the database, because comparing the saved object would not
        // show what was stored.
        ASSERT_EQ(0, DAOFinder().findByID(p.className, record->ID, found).code);
        std::unique_ptr<DAO> owner(found);
        ASSERT_NE(nullptr, found);
        EXPECT_EQ(expected, qemtest::columnsOf(*found));
    }
}

TEST(IdListPairs, EachGetReadsItsOwnColumn) {
    for (const PairCase& p : kPairs) {
        SCOPED_TRACE(std::string(p.className) + " " + p.column);
        std::map<std::string, std::string> texts = distinctTexts(p.className);
        std::unique_ptr<DAO> record = qemtest::recordWith(p.className, texts);
        const std::string own = texts.at(p.column);
        // stoi stops at the comma, so "104,104" gives 104.
        const int k = std::stoi(own);

        // The fillers start at 100, so -5 cannot be mistaken for one; it shows that get appends
        // behind it.
        std::list<int> ids{-5};
        ResultMsg got = p.get(*record, ids);
        EXPECT_EQ(0, got.code);
        EXPECT_EQ((std::list<int>{-5, k, k}), ids);
    }
}

}  // namespace

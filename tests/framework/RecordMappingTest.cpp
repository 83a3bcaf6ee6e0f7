// Record objects, their mappers and map data: no database involved.
#include "FrameworkFixture.h"

#include "StringHelper.h"

#include <map>
#include <utility>
#include <vector>

namespace {

using Columns = std::vector<std::pair<std::string, int>>;

// Each field gets a value that differs from its neighbours and from a fresh record, so a mapper
// that swaps two columns shows up; panelID 3 and panelIDAgain 4 tell apart two columns whose names
// differ only in their number. The label carries multi-byte text and quotes, which must pass
// through unescaped.
FixtureItemDAO sampleItem() {
    FixtureItemDAO item;
    item.ID = 12;
    item.count = -7;
    item.ratio = 0.1;
    item.label = "甲板 'A'";
    item.name = "plate 1";
    item.geomID = 43;
    item.panelID = 3;
    item.panelIDAgain = 4;
    item.idText = "CID-9";
    return item;
}

// ID and panelIDAgain are left out on purpose: the map data loses panelIDAgain, and an empty map
// gives the ID 0 where a new record has -1. Tests that care about either field check it
// themselves.
void expectSameValues(const FixtureItemDAO& a, const FixtureItemDAO& b) {
    EXPECT_EQ(a.count, b.count);
    EXPECT_EQ(a.ratio, b.ratio);
    EXPECT_EQ(a.label, b.label);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.geomID, b.geomID);
    EXPECT_EQ(a.panelID, b.panelID);
    EXPECT_EQ(a.idText, b.idText);
}

}  // namespace

TEST(RecordClass, ConstructionFollowsTheBase) {
    FixtureItemDAO item;
    // -1 marks a record that is not stored yet.
    EXPECT_EQ(item.ID, -1);
    EXPECT_EQ(item.name, "");  // the class has a name column
    EXPECT_EQ(item.daoType, 2);
    FixtureCounterDAO counter;
    // A class without a name column keeps the base's name text, where the item above starts with
    // an empty one.
    EXPECT_EQ(counter.name, "new DAO");
    EXPECT_EQ(FixtureTermDAO().daoType, 0);
    EXPECT_EQ(FixtureOpenedDAO().daoType, 1);

    // The object belongs to the caller. It is held as a DAO pointer so that the class name and the
    // mapper below come from virtual calls.
    std::unique_ptr<DAO> created(FixtureItemDAO::createObject());
    EXPECT_EQ(created->GetDAOClassName(), "FixtureItemDAO");
    EXPECT_EQ(DAO().GetDAOClassName(), "DAO");
    std::unique_ptr<Mapper> mapper(created->createMapper());
    ASSERT_NE(mapper, nullptr);
    EXPECT_EQ(mapper->tableName, "T_FixtureItem_5");
    // The base answers null here, and that null is what makes the map data and write operations of
    // a class without mapper fail further down.
    EXPECT_EQ(DAO().createMapper(), nullptr);
    EXPECT_EQ(DAO().getIDM(), nullptr);
}

TEST(RecordMapper, WritesEveryColumnInOrderAndNoId) {
    FixtureItemDAO item = sampleItem();
    FixtureItemMapper mapper;
    ITableData row;
    // The return value is 0 when the row was filled and 1 when there was no object to read.
    ASSERT_EQ(mapper.toTableData(row, &item), 0);

    EXPECT_EQ(row.tableName, "T_FixtureItem_5");
    // The second number is the type code of the column: 1 for the int fields, 2 for the texts and
    // 3 for the double.
    const Columns expected = {{"CCount_5", 1}, {"CRatio_5", 3}, {"CLabel_5", 2}, {"CName_5", 2},
                              {"GeomID_43", 1}, {"CPanelID_5", 1}, {"CPanelID_6", 1}, {"CId_7", 2}};
    // The ratio's text comes from the same helper as the mapper's, so this test does not fix a
    // decimal format of its own.
    const std::vector<std::string> values = {"-7", StringHelper::doubleTostring(0.1), "甲板 'A'", "plate 1",
                                             "43", "3", "4", "CID-9"};
    // Stops before the loop if the count is wrong, since the loop compares slot by slot.
    ASSERT_EQ(row.colCount, static_cast<int>(expected.size()));
    for (size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(row.colNames[k], expected[k].first) << k;
        EXPECT_EQ(row.colTypes[k], expected[k].second) << k;
        EXPECT_EQ(row.colValues[k], values[k]) << k;
    }
    // getColumnValue answers an empty text for a name that no slot has. The item's ID is 12, so a
    // written id would show up as "12".
    EXPECT_EQ(getColumnValue(row, "id"), "");  // a stored record still writes no id
}

TEST(RecordMapper, NullObjectLeavesTheRowUntouched) {
    FixtureItemMapper mapper;
    ITableData row;
    EXPECT_EQ(mapper.toTableData(row, nullptr), 1);
    // -1 is the count of a fresh row, so a row that was never filled can be told from one with
    // zero columns.
    EXPECT_EQ(row.colCount, -1);
    EXPECT_EQ(row.tableName, "");
}

TEST(RecordMapper, ReadsColumnsByNameWithDefaultsForMissingOnes) {
    // Slots in another order than written, "id" among them, several missing.
    ITableData row;
    // colCount stays at its initial -1 while slots are filled, so the mapper has to find columns
    // by slot name and not by the count.
    row.colNames[0] = "CLabel_5";
    row.colValues[0] = "deck";
    row.colNames[1] = "id";
    row.colValues[1] = "57";
    row.colNames[2] = "CRatio_5";
    row.colValues[2] = "2.5";
    row.colNames[3] = "cpanelid_5";  // case counts: not the column
    row.colValues[3] = "9";

    std::unique_ptr<DAO> object(FixtureItemMapper().toObject(row));
    auto* item = dynamic_cast<FixtureItemDAO*>(object.get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ID, 57);
    EXPECT_EQ(item->label, "deck");
    EXPECT_EQ(item->ratio, 2.5);
    // The slot "cpanelid_5" holds 9 but does not match, so the field gets what a missing column
    // gives: 0 for numbers and an empty text for strings.
    EXPECT_EQ(item->panelID, 0);
    EXPECT_EQ(item->count, 0);
    EXPECT_EQ(item->name, "");
    EXPECT_EQ(item->idText, "");
}

TEST(RecordMapper, RoundTripKeepsEveryValue) {
    FixtureItemDAO item = sampleItem();
    // One third has no exact decimal text, so equality after the round trip holds only if the text
    // carries enough digits to give the same double back.
    item.ratio = 1.0 / 3.0;
    FixtureItemMapper mapper;
    ITableData row;
    mapper.toTableData(row, &item);
    // The mapper writes no id, so the test adds one in the first free slot, as a row read from the
    // table would have it. With eight columns written, that is slot 8.
    row.colNames[row.colCount] = "id";
    row.colValues[row.colCount] = "12";
    std::unique_ptr<DAO> back(mapper.toObject(row));
    // A cast to a reference throws on a wrong type, so a wrong object fails the test here instead
    // of leading to a null access.
    auto& copy = dynamic_cast<FixtureItemDAO&>(*back);
    expectSameValues(item, copy);
    EXPECT_EQ(copy.panelIDAgain, 4);
    EXPECT_EQ(copy.ID, 12);
}

TEST(MapData, KeysFollowTheColumnNames) {
    FixtureItemDAO item = sampleItem();
    // The map starts filled to show that toMapData replaces its content: "stale" must vanish and
    // "_count" must become "-7".
    std::map<std::string, std::string> data = {{"stale", "x"}, {"_count", "99"}};
    ResultMsg r = item.toMapData(data);
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(r.msg, "");

    // "GeomID_43" loses its first letter; "CPanelID_6" collides with
    // "CPanelID_5" and the column written first keeps the key.
    const std::map<std::string, std::string> expected = {
        {"_ID", "12"},       {"_count", "-7"},   {"_ratio", StringHelper::doubleTostring(0.1)},
        {"_label", "甲板 'A'"}, {"_name", "plate 1"}, {"_eomID", "43"},
        {"_panelID", "3"},   {"_id", "CID-9"}};
    // A key is "_" and the column name without its first letter and its number, the next letter in
    // lower case: "CPanelID_5" gives "_panelID". The record's id has the key "_ID", which is
    // distinct from the "_id" of CId_7. Eight columns less one collision plus the id make eight
    // entries.
    EXPECT_EQ(data, expected);
}

TEST(MapData, RoundTripGivesTheSameRecord) {
    FixtureItemDAO item = sampleItem();
    std::map<std::string, std::string> data;
    ASSERT_EQ(item.toMapData(data).code, 0);

    DAO* out = nullptr;
    // The record that the call is made on is a temporary and serves only to choose the class; the
    // result is a separate object that the caller must delete.
    ASSERT_EQ(FixtureItemDAO().transfromMapData(data, out).code, 0);
    std::unique_ptr<DAO> owned(out);
    auto* copy = dynamic_cast<FixtureItemDAO*>(out);
    ASSERT_NE(copy, nullptr);
    expectSameValues(item, *copy);
    EXPECT_EQ(copy->ID, 12);
    EXPECT_EQ(copy->panelIDAgain, 0);  // its key was taken by "CPanelID_5"
}

TEST(MapData, KeyRulesOfTheReading) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> data;
        int panelID;
        std::string idText;
        int id;
    };
    // Keys match column stems regardless of letter case, with "_ID" reserved for the id. Capitals
    // sort before small letters in the map, so "_PANELID" is met before "_panelID" and its 7
    // stands. A stem must match in full: "_panel" and "_panelIDx" both leave panelID at 0.
    const std::vector<Case> cases = {
        {"capitalised key sorts first and wins", {{"_PANELID", "7"}, {"_panelID", "3"}}, 7, "", 0},
        {"\"_ID\" gives the id only", {{"_ID", "12"}}, 0, "", 12},
        {"\"_id\" fills the text column CId_7", {{"_id", "abc"}, {"_ID", "5"}}, 0, "abc", 5},
        {"longer and shorter stems match nothing", {{"_panelIDx", "8"}, {"_panel", "9"}}, 0, "", 0},
        {"empty keys are skipped", {{"", "1"}, {"_", "2"}, {"_panelID", "6"}}, 6, "", 0},
    };
    for (const Case& c : cases) {
        // The call takes the map by non-const reference and can add an entry to it, so each case
        // works on a copy.
        std::map<std::string, std::string> data = c.data;
        DAO* out = nullptr;
        ASSERT_EQ(FixtureItemDAO().transfromMapData(data, out).code, 0) << c.what;
        std::unique_ptr<DAO> owned(out);
        auto& item = dynamic_cast<FixtureItemDAO&>(*out);
        EXPECT_EQ(item.panelID, c.panelID) << c.what;
        EXPECT_EQ(item.idText, c.idText) << c.what;
        EXPECT_EQ(item.ID, c.id) << c.what;
    }
}

TEST(MapData, EmptyMapGivesDefaultsAndAddsAnEmptyId) {
    std::map<std::string, std::string> data;
    DAO* out = nullptr;
    ASSERT_EQ(FixtureItemDAO().transfromMapData(data, out).code, 0);
    std::unique_ptr<DAO> owned(out);
    auto& item = dynamic_cast<FixtureItemDAO&>(*out);
    expectSameValues(item, FixtureItemDAO());
    // The missing id is read as an empty text, which becomes 0 and not the -1 of a new record.
    EXPECT_EQ(item.ID, 0);
    // Reading the id leaves an empty "_ID" entry in the caller's map, so the map is not a pure
    // input.
    EXPECT_EQ(data, (std::map<std::string, std::string>{{"_ID", ""}}));
}

TEST(MapData, EveryCaseOfOneKeyFillsTheColumnOnce) {
    // 128 spellings of "_panelid" all match "CPanelID_5": more entries than a
    // row has slots. The first in map order ("_PANELID") fills it.
    std::map<std::string, std::string> data;
    const std::string stem = "panelid";
    // Each of the seven letters is either capital or small, so the masks 0 to 127 give every
    // spelling once.
    for (unsigned mask = 0; mask < (1u << stem.size()); ++mask) {
        std::string key = "_";
        // A set bit keeps the small letter; a clear one subtracts 32, the ASCII distance to the
        // capital, as in 'p' 112 to 'P' 80. Mask 0 therefore spells "_PANELID".
        for (size_t k = 0; k < stem.size(); ++k) key += (mask >> k & 1u) ? stem[k] : static_cast<char>(stem[k] - 32);
        // The value is the mask plus one, so the expected panelID of 1 identifies mask 0 as the
        // winner.
        data[key] = StringHelper::int2String(static_cast<int>(mask) + 1);
    }
    ASSERT_EQ(data.size(), 128u);
    DAO* out = nullptr;
    ASSERT_EQ(FixtureItemDAO().transfromMapData(data, out).code, 0);
    std::unique_ptr<DAO> owned(out);
    EXPECT_EQ(dynamic_cast<FixtureItemDAO&>(*out).panelID, 1);
}

TEST(MapData, OutReceivesANewObjectAndTheOldOneStaysTheCallers) {
    auto* previous = new FixtureItemDAO();
    std::unique_ptr<DAO> keepPrevious(previous);
    // Taken after the previous object exists, so the count may rise by exactly one: the new object
    // is added, the old one is not deleted, and the temporary is gone by then.
    const int liveBefore = LiveCount::live;
    DAO* out = previous;
    std::map<std::string, std::string> data = {{"_count", "4"}};
    ASSERT_EQ(FixtureItemDAO().transfromMapData(data, out).code, 0);
    std::unique_ptr<DAO> owned(out);
    EXPECT_NE(out, previous);
    EXPECT_EQ(LiveCount::live, liveBefore + 1);
}

TEST(MapData, ClassWithoutMapperFails) {
    // The type changes only the number in the message; without a mapper all three fail alike.
    for (int type : {0, 1, 2}) {
        DAO base;
        base.daoType = type;
        base.ID = 8;
        std::map<std::string, std::string> data = {{"other", "1"}};
        ResultMsg r = base.toMapData(data);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.msg, "createMapper()不成功. daoType = " + StringHelper::int2String(type));
        // Even a failed call has already emptied the map and entered the id, so callers cannot
        // count on their old entries after an error.
        EXPECT_EQ(data, (std::map<std::string, std::string>{{"_ID", "8"}}));

        // Pointing out at a live object shows that a failure leaves the pointer as it was, neither
        // null nor replaced.
        DAO* out = &base;
        r = base.transfromMapData(data, out);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.msg, "createMapper()不成功. daoType = " + StringHelper::int2String(type));
        EXPECT_EQ(out, &base);
    }
}

TEST(WriteOperations, ClassWithoutMapperWritesNothingAndLogsNothing) {
    qemtest::LogCapture log;
    subDBDAO base;
    // All three operations ask for the mapper before they touch the database, so they fail with
    // the same text and leave the ID alone.
    for (ResultMsg r : {base.save(0), base.delself(0), base.delAll(0)}) {
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.msg, "createMapper失败");
    }
    EXPECT_EQ(base.ID, -1);
    EXPECT_TRUE(log.lines.empty());
}

TEST(NewIdList, CommitTextsGiveTheIdsInOrder) {
    // The ids are separated by semicolons and keep their order, so "12;7" is not sorted. An empty
    // text gives an empty list, not a list with a zero.
    const std::vector<std::pair<std::string, std::list<int>>> cases = {
        {"3;4;5", {3, 4, 5}}, {"57", {57}}, {"", {}}, {"12;7", {12, 7}}};
    for (const auto& c : cases) EXPECT_EQ(DAO::returnMsgToVId(c.first), c.second) << c.first;
}

TEST(QuotedText, QuotesAreDoubledInside) {
    EXPECT_EQ(quotedText("deck"), "'deck'");
    EXPECT_EQ(quotedText("O'Brien"), "'O''Brien'");
    EXPECT_EQ(quotedText(""), "''");
    // Each of the four inner quotes is doubled to make eight, and the outer pair brings the total
    // to ten.
    EXPECT_EQ(quotedText("' or '1'='1"), "''' or ''1''=''1'");
}

// How the mapper exchanges rows: reading by name with getColumnValue's
// answers, whatever the slot order; reading row views and writing typed
// values with the same objects and stored values as through the texts of an
// ITableData.
#include "FrameworkFixture.h"

#include "StringHelper.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

// The item that getColumnValue's answers for each column make.
FixtureItemDAO byScan(const ITableData& row) {
    // The reference result: every field is looked up by its own call of getColumnValue, without
    // any assumption about slot order. Whatever shortcuts the mapper takes, it has to arrive at
    // the same record.
    FixtureItemDAO item;
    auto text = [&row](const char* name) { return getColumnValue(row, name); };
    item.ID = StringHelper::string2int(text("id"));
    item.count = StringHelper::string2int(text("CCount_5"));
    item.ratio = StringHelper::stringTodouble(text("CRatio_5"));
    item.label = text("CLabel_5");
    item.name = text("CName_5");
    item.geomID = StringHelper::string2int(text("GeomID_43"));
    item.panelID = StringHelper::string2int(text("CPanelID_5"));
    item.panelIDAgain = StringHelper::string2int(text("CPanelID_6"));
    item.idText = text("CId_7");
    return item;
}

// Comparing bits is stricter than == for doubles: it tells -0.0 from 0.0, and it lets a NaN equal
// itself when both have the same pattern.
std::uint64_t bitsOf(double d) {
    std::uint64_t b;
    // memcpy is the defined way to read a double's bytes; a pointer cast would break the aliasing
    // rules.
    std::memcpy(&b, &d, sizeof b);
    return b;
}

// All nine fields are compared, the ID and panelIDAgain included, and the text in what names the
// failing case or row.
void expectSame(const FixtureItemDAO& a, const FixtureItemDAO& b, const std::string& what) {
    EXPECT_EQ(a.ID, b.ID) << what;
    EXPECT_EQ(a.count, b.count) << what;
    EXPECT_EQ(bitsOf(a.ratio), bitsOf(b.ratio)) << what << ": " << a.ratio << " / " << b.ratio;
    EXPECT_EQ(a.label, b.label) << what;
    EXPECT_EQ(a.name, b.name) << what;
    EXPECT_EQ(a.geomID, b.geomID) << what;
    EXPECT_EQ(a.panelID, b.panelID) << what;
    EXPECT_EQ(a.panelIDAgain, b.panelIDAgain) << what;
    EXPECT_EQ(a.idText, b.idText) << what;
}

// A row laid out as the service reads the fixture table: "id", then the
// columns in write order, then the BLOB column.
ITableData serviceRow() {
    // Slots 0 to 9. The last one, CShape_5, has no field in the record, so the reader must pass
    // over it.
    const std::vector<std::pair<const char*, const char*>> slots = {
        {"id", "31"},        {"CCount_5", "-4"}, {"CRatio_5", "0.75"}, {"CLabel_5", "web"},
        {"CName_5", "W1"},   {"GeomID_43", "8"}, {"CPanelID_5", "6"},  {"CPanelID_6", "7"},
        {"CId_7", "X-1"},    {"CShape_5", ""}};
    ITableData row;
    row.tableName = "T_FixtureItem_5";
    row.colCount = static_cast<int>(slots.size());
    for (size_t k = 0; k < slots.size(); ++k) {
        row.colNames[k] = slots[k].first;
        row.colValues[k] = slots[k].second;
    }
    return row;
}

}  // namespace

TEST(RecordMapperReading, EveryColumnHasTheValueOfItsFirstSlotByName) {
    // The changes are lambdas without captures, which convert to the plain function pointer held
    // here.
    struct Case {
        const char* what;
        void (*change)(ITableData&);
    } cases[] = {
        {"the service's layout", [](ITableData&) {}},
        {"an earlier slot names a later column",
         [](ITableData& r) {
             // CRatio_5 loses its slot and CLabel_5 now stands in slots 2 and 3. The lower slot
             // wins, so the label is "early" and not "web", and the ratio reads as a missing
             // column.
             r.colNames[2] = "CLabel_5";  // where CRatio_5 is expected
             r.colValues[2] = "early";
         }},
        {"the same name twice, the lower slot first",
         [](ITableData& r) {
             // Slots 6 and 7 both name CPanelID_5, so the 6 of the lower slot stands against the
             // 70. CPanelID_6 has no slot left and reads as missing.
             r.colNames[7] = "CPanelID_5";
             r.colValues[7] = "70";
         }},
        {"no id in slot 0",
         [](ITableData& r) {
             // The id moves to slot 9 and the BLOB column to slot 0, so a reader that takes slot 0
             // for the id would get an empty text.
             std::swap(r.colNames[0], r.colNames[9]);
             std::swap(r.colValues[0], r.colValues[9]);
         }},
        {"slots shifted by one",
         [](ITableData& r) {
             // Runs from the top down so that each slot is copied before it is overwritten: slot 9
             // goes to 10 first, slot 1 to 2 last. Going upwards would spread slot 1 over all of
             // them.
             for (int k = 10; k > 1; --k) {
                 r.colNames[k] = r.colNames[k - 1];
                 r.colValues[k] = r.colValues[k - 1];
             }
             // CId_7 now stands in slot 1 and, shifted, in slot 9; "first" must win over "X-1".
             r.colNames[1] = "CId_7";
             r.colValues[1] = "first";
         }},
        {"a name that differs in letter case only",
         [](ITableData& r) { r.colNames[4] = "cname_5"; }},
        {"a later slot beyond the count",
         [](ITableData& r) {
             // The count ends before most of the named slots, and slot 40 repeats a name already
             // in slot 1. The result still has to be what getColumnValue answers, with -4 for the
             // count.
             r.colCount = 3;
             r.colNames[40] = "CCount_5";
         }},
    };
    for (const Case& c : cases) {
        ITableData row = serviceRow();
        c.change(row);
        std::unique_ptr<DAO> object(FixtureItemMapper().toObject(row));
        auto* item = dynamic_cast<FixtureItemDAO*>(object.get());
        ASSERT_NE(item, nullptr) << c.what;
        // The reference reads the row after the change, so both sides see the same slots.
        expectSame(*item, byScan(row), c.what);
    }
}

// Adds nothing to the database fixture except a suite name of its own for the tests on row views.
class RowViewTest : public fixture::DatabaseTest {};

TEST_F(RowViewTest, FindersBuildTheObjectsThatTheRowTextsGive) {
    // Values of every storage class in every column, as another program might
    // have stored them: the finders read through row views, toObject through
    // the texts of getITableData's rows; both must give the same objects.
    const char* inserts[] = {
        "(7, 0.5, 'deck', 'P1', 43, 3, 4, 'A')",
        "(2.5, 3, 12, 0.25, 'abc', 99999999999, -99999999999, x'410042')",
        "('12abc', '1.5x', -0.0, 1e300, 1e20, '  7', '+3', 4.0)",
        "(-2147483648, -0.0, x'', '', ' 9 ', 2147483648, 1.9, -12)",
        "(0, 1e-320, '甲板', 'name', -1, 0.1, 1e-7, 0.30000000000000004)",
        "(9223372036854775807, 'inf', '0.5', '-0', '0x10', '1e5', 'inf', 1e308)",
        "(' -3', ' 2.5e1 ', 'x', 'y', '', '', '', '')",
        "(1, 'nan', 'nan', 'nan', 'nan', 'nan', 'nan', 'nan')",
        "(1, 'NaN', '-nan', 'NAN', '', '', '', '')",
    };
    // The rows go in through a separate SQLite connection, because the framework's own writes
    // could not produce such mixed storage classes.
    sqlite3* db = nullptr;
    // Without the create flag, a wrong path fails here instead of quietly making a new empty
    // database.
    ASSERT_EQ(sqlite3_open_v2(workPath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    for (const char* values : inserts) {
        const std::string sql = std::string("INSERT INTO T_FixtureItem_5 (CCount_5, CRatio_5, CLabel_5, CName_5, "
                                            "GeomID_43, CPanelID_5, CPanelID_6, CId_7) VALUES ") + values;
        // No transaction is open on this connection, so each insert commits by itself and the
        // framework's connection can read it.
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    }
    sqlite3_close_v2(db);

    OwnedList<FixtureItemDAO> found;
    ASSERT_EQ(FixtureItemDAO::FindAll(found).code, 0);
    std::list<ITableData> rows;
    ASSERT_EQ(HarboraNew::getCurrentWorkDBIDM()->getITableData("T_FixtureItem_5", {}, rows, nullptr).code, 0);
    // Both lists must have one entry for each insert before the loop walks them side by side, or
    // the iterator could run past the end.
    ASSERT_EQ(found.size(), std::size(inserts));
    ASSERT_EQ(rows.size(), std::size(inserts));
    auto item = found.begin();
    for (const ITableData& row : rows) {
        std::unique_ptr<DAO> byText(FixtureItemMapper().toObject(row));
        // Records are paired by position, which relies on both queries giving the same order; as
        // the ID is compared too, a different order would fail.
        expectSame(**item, dynamic_cast<FixtureItemDAO&>(*byText), "row " + getColumnValue(row, "id"));
        ++item;
    }

    // One row through FindByID as well.
    FixtureItemDAO* one = nullptr;
    ASSERT_EQ(FixtureItemDAO::FindByID(2, one).code, 0);
    ASSERT_NE(one, nullptr);
    std::unique_ptr<FixtureItemDAO> owned(one);
    // The row with id 2 is the second one inserted, hence the second in the list of all.
    expectSame(*one, **std::next(found.begin()), "FindByID(2)");
}

namespace {

// Each column of one stored row of the fixture table: storage class and value.
std::vector<std::string> storedRow(const std::string& path, int id) {
    std::vector<std::string> out;
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    const std::string sql = "SELECT * FROM T_FixtureItem_5 WHERE id = " + std::to_string(id);
    // Only a row that was found adds entries; the id in column 0 is skipped because the two rows
    // being compared have different ones.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
        for (int i = 1; i < sqlite3_column_count(st); ++i) {  // all but the id
            // The type has to be read before the value: asking SQLite for an integer as a blob
            // converts it, and the type is no longer defined afterwards.
            const int type = sqlite3_column_type(st, i);
            std::string value;
            // Reals are kept as their bit pattern, since a rounded decimal text could make two
            // different values look equal.
            if (type == SQLITE_FLOAT)
                value = std::to_string(bitsOf(sqlite3_column_double(st, i)));
            else if (type != SQLITE_NULL)
                value.assign(static_cast<const char*>(sqlite3_column_blob(st, i)),
                             static_cast<size_t>(sqlite3_column_bytes(st, i)));
            out.push_back(std::string(sqlite3_column_name(st, i)) + " " + std::to_string(type) + " " + value);
        }
    }
    // The statement is finalized before its connection is closed; if the preparation failed, the
    // pointer is null and the call does nothing.
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    return out;
}

}  // namespace

TEST_F(RowViewTest, SavesStoreWhatTheRowTextsStore) {
    // DAO::save writes typed values; the same record's toTableData row goes
    // in through addITableData. Both rows must hold the same.
    struct Values {
        int count;
        double ratio;
        std::string label;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Values at the edges of what a text can carry: both int limits, a negative zero, a subnormal,
    // a sum that needs 17 digits, infinity and NaNs of both signs. The first label holds a zero
    // byte, so its length of 5 is given explicitly; without it the string would end after three
    // bytes.
    const std::vector<Values> cases = {{INT_MIN, -0.0, std::string("\xE7\x94\xB2\0x", 5)},
                                       {INT_MAX, 1e-320, ""},
                                       {0, 0.1 + 0.2, "O'Brien"},
                                       {-1, HUGE_VAL, " trailing  "},
                                       {2, nan, "not a number"},
                                       {3, -nan, "not a number either"}};
    auto idIs = [](int id) {
        IQueryCondition c;
        c.column = "id";
        c.op = " = ";
        c.value = std::to_string(id);
        return c;
    };
    InstanceDataManager* idm = HarboraNew::getCurrentWorkDBIDM();
    for (const Values& v : cases) {
        FixtureItemDAO item;
        item.count = v.count;
        item.ratio = v.ratio;
        item.label = v.label;
        item.name = "n";
        // Halving keeps the value within int even for INT_MIN and gives a second integer column
        // that varies.
        item.geomID = v.count / 2;
        ASSERT_EQ(item.save(0).code, 0);

        ITableData row;
        FixtureItemMapper().toTableData(row, &item);
        ResultMsg r = idm->addITableData(row, 1);
        ASSERT_EQ(r.code, 0) << r.msg;
        // storedRow opens its own connection, which sees only committed rows, so the session has
        // to commit before the comparison.
        ASSERT_EQ(idm->getPSession()->commit().code, 0);
        // On success the message of the insert is the new row's id as text.
        const int byTexts = std::stoi(r.msg);
        EXPECT_EQ(storedRow(workPath, item.ID), storedRow(workPath, byTexts)) << v.count;

        // Both rows read back, through a row view and through the row's texts,
        // as the real that was saved (NaN as NaN, -0.0 as 0.0).
        for (int id : {item.ID, byTexts}) {
            FixtureItemDAO* viewed = nullptr;
            ASSERT_EQ(FixtureItemDAO::FindByID(id, viewed).code, 0);
            ASSERT_NE(viewed, nullptr);
            std::unique_ptr<FixtureItemDAO> owned(viewed);
            std::list<ITableData> rows;
            ASSERT_EQ(idm->getITableData("T_FixtureItem_5", {idIs(id)}, rows, nullptr).code, 0);
            ASSERT_EQ(rows.size(), 1u);
            std::unique_ptr<DAO> byText(FixtureItemMapper().toObject(rows.front()));
            const double back = dynamic_cast<FixtureItemDAO&>(*byText).ratio;
            EXPECT_EQ(bitsOf(viewed->ratio), bitsOf(back)) << v.count;
            // A NaN never equals itself and needs isnan. For the others == is enough, and it also
            // accepts 0.0 for a saved -0.0.
            EXPECT_TRUE(std::isnan(v.ratio) ? std::isnan(back) : back == v.ratio) << v.count << ": " << back;
        }

        // And an update of each.
        item.ratio = -v.ratio;
        item.label += "+";
        ASSERT_EQ(item.save(0).code, 0);
        FixtureItemMapper().toTableData(row, &item);
        // The row carries no id, so the condition alone decides which record is updated.
        ASSERT_EQ(idm->updateITableData(row, {idIs(byTexts)}).code, 0);
        ASSERT_EQ(idm->getPSession()->commit().code, 0);
        EXPECT_EQ(storedRow(workPath, item.ID), storedRow(workPath, byTexts)) << v.count;
    }
}

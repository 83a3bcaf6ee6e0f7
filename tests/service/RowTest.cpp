// Rows as written and read: slot layout, type codes, value texts, inserts and
// updates validated against the table, the column-name lookup, blobs, and the
// shared row types.
#include "ServiceFixture.h"
#include "StringHelper.h"
#include "sqlite/SessionAccess.h"

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <set>

using namespace qemtest;

namespace {

// Adds only a read helper to the fixture, which supplies `work`, the open session with its data
// manager, and `workPath`, the path of the file behind it. Tests write through `work->idm`, and
// the ones that inspect the file itself commit first.
class RowTest : public WorkFileTest {
protected:
    // The empty condition list selects every row. The check is an EXPECT because ASSERT macros
    // need a function returning void, so after a failed selection the caller still gets a list,
    // possibly an empty one.
    std::list<ITableData> all(const std::string& table) {
        std::list<ITableData> rows;
        EXPECT_EQ(work->idm->getITableData(table, {}, rows, nullptr).code, 0);
        return rows;
    }
};

TEST_F(RowTest, RowsCarryIdThenEveryColumnInTableOrder) {
    // The bytes cover an embedded NUL, UTF-8 beyond ASCII and trailing blanks, so a C-string copy
    // or a trim anywhere on the way in or out would change the value.
    static const char raw[] = "nul\0inside \xE4\xB8\xAD\xE6\x96\x87 trailing  ";
    // The length is passed explicitly because the pointer-only constructor would stop at the
    // embedded NUL after three characters; the minus one drops the literal's own terminator.
    const std::string text(raw, sizeof raw - 1);
    // Slots in another order than the table's; colTypes are not consulted.
    ITableData in = makeRow("T_FxItem_1", {{"CNote_1", 3, text}, {"CWeight_1", 2, "-0.1"}, {"CCount_1", 2, "-42"}});
    ASSERT_EQ(work->idm->addITableData(in, 1).code, 0);
    // The message of a commit names the ids of the rows inserted since the last one, here the
    // single id 1.
    ASSERT_EQ(work->session->commit().msg, "1");

    std::list<ITableData> rows = all("T_FxItem_1");
    ASSERT_EQ(rows.size(), 1u);
    const ITableData& row = rows.front();
    EXPECT_EQ(row.tableName, "T_FxItem_1");
    // This must be an ASSERT, since the loop and the checks below index the slots by position.
    ASSERT_EQ(row.colCount, 7);
    const char* names[] = {"id", "CCount_1", "CName_1", "CWeight_1", "CNote_1", "CExtra_1", "CLabel_1"};
    // These are the table's own types, not the codes the caller passed: CNote_1 went in as 3 and
    // comes back as 2, CWeight_1 went in as 2 and comes back as 3.
    const int types[] = {1, 1, 2, 3, 2, 1, 2};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(row.colNames[i], names[i]);
        EXPECT_EQ(row.colTypes[i], types[i]) << names[i];
    }
    EXPECT_EQ(row.colValues[0], "1");
    EXPECT_EQ(row.colValues[1], "-42");
    // CName_1 and CExtra_1 were not in the inserted row. A column left out reads back as its
    // default, the empty text for a text column and "0" for an integer.
    EXPECT_EQ(row.colValues[2], "");
    EXPECT_EQ(row.colValues[3], "-0.1");
    EXPECT_EQ(row.colValues[4], text);
    EXPECT_EQ(row.colValues[5], "0");
}

// The values sit at the edges of the double format or have no short exact decimal form, so a
// conversion that prints too few digits loses the last bit and fails the equality below.
TEST_F(RowTest, RealsRoundTripExactly) {
    const double values[] = {0.1, 1.0 / 3.0, -2.5e10, 1e-300, DBL_MAX, DBL_MIN, 5e-324, 123456.789, -0.0, 1e21};
    for (double v : values)
        ASSERT_EQ(work->idm->addITableData(
                          makeRow("T_FxItem_1", {{"CWeight_1", 3, StringHelper::doubleTostring(v)}}), 1).code,
                  0);
    int i = 0;
    // Results are matched to inputs by position, which relies on the selection returning rows in
    // the order of their insertion.
    for (const ITableData& row : all("T_FxItem_1")) {
        double back = StringHelper::stringTodouble(getColumnValue(row, "CWeight_1"));
        // Equality treats -0.0 and 0.0 as the same number, so this check says nothing about the
        // sign of zero; the test of extreme reals below pins what is stored for it.
        EXPECT_EQ(back, values[i]) << getColumnValue(row, "CWeight_1");
        ++i;
    }
    // Without this count an empty selection would skip the loop and the test would pass having
    // compared nothing.
    EXPECT_EQ(i, 10);
}

// Refusals come first and acceptances second, on the same table. The ids given to the accepted
// rows therefore also show that the refused ones used none up.
TEST_F(RowTest, InsertsAreValidatedAgainstTheTable) {
    struct Case {
        const char* what;
        ITableData row;
        int code;
    } cases[] = {
        {"unknown column", makeRow("T_FxItem_1", {{"CNope_1", 1, "1"}}), kCodeRefused},
        {"column of another table", makeRow("T_FxItem_1", {{"CItemID_2", 1, "1"}}), kCodeRefused},
        {"column twice", makeRow("T_FxItem_1", {{"CCount_1", 1, "1"}, {"CCount_1", 1, "2"}}), kCodeRefused},
        {"text for an integer", makeRow("T_FxItem_1", {{"CCount_1", 1, "12abc"}}), kCodeRefused},
        {"text for a real", makeRow("T_FxItem_1", {{"CWeight_1", 3, "1,5"}}), kCodeRefused},
        {"SQL for an integer", makeRow("T_FxItem_1", {{"CCount_1", 1, "1); DROP TABLE T_FxPart_2; --"}}),
         kCodeRefused},
        {"a blob column", makeRow("T_FxBlob_4", {{"CDoubleData_4", 2, "x"}}), kCodeRefused},
        {"unknown table", makeRow("T_Nope_1", {{"CCount_1", 1, "1"}}), kCodeNotFound},
        {"service table", makeRow("HBR_Identity", {{"version", 1, "9"}}), kCodeRefused},
        {"colCount beyond the slots", [] {
             // The row is built in a lambda called on the spot because its count has to be
             // falsified after makeRow: 81 is one more than the 80 slots a row has, and trusting
             // it would read past the arrays.
             ITableData r = makeRow("T_FxItem_1", {});
             r.colCount = 81;
             return r;
         }(), kCodeRefused},
    };
    for (const Case& c : cases) EXPECT_EQ(work->idm->addITableData(c.row, 1).code, c.code) << c.what;
    // A refused insert must not even open a transaction, otherwise a caller that saw only failures
    // would still have something to commit.
    EXPECT_FALSE(work->session->hasPendingWrites());
    EXPECT_EQ(dumpTable(*work->idm, "T_FxItem_1"), "");

    // Accepted: "id" slots are ignored, "" is 0, an unfilled row gets the defaults.
    ASSERT_EQ(work->idm->addITableData(makeRow("T_FxItem_1", {{"id", 1, "77"}, {"CCount_1", 1, ""}}), 1).code, 0);
    ASSERT_EQ(work->idm->addITableData(ITableData(), 1).code, kCodeRefused);  // no table name
    // The table name alone is enough. This row keeps its default colCount of -1, which counts as
    // no columns given and not as an error.
    ITableData blank;
    blank.tableName = "T_FxItem_1";
    ASSERT_EQ(work->idm->addITableData(blank, 1).code, 0);
    // Ids of several inserts are joined with semicolons in insertion order. The first row has id 1
    // although its slot asked for 77.
    EXPECT_EQ(work->session->commit().msg, "1;2");
    EXPECT_EQ(dumpTable(*work->idm, "T_FxItem_1"),
              "id=1|CCount_1=0|CName_1=|CWeight_1=0|CNote_1=|CExtra_1=0|CLabel_1=|\n"
              "id=2|CCount_1=0|CName_1=|CWeight_1=0|CNote_1=|CExtra_1=0|CLabel_1=|\n");
}

// Nothing is committed here: the dumps go through the same session, which sees its own pending
// writes.
TEST_F(RowTest, UpdateSetsTheNamedColumnsOfMatchingRows) {
    for (const char* n : {"a", "b", "c"})
        ASSERT_EQ(work->idm->addITableData(makeRow("T_FxItem_1", {{"CName_1", 2, n}, {"CCount_1", 1, "5"}}), 1).code, 0);
    // The "id" slot is ignored in an update as it is in an insert. If 99 were applied, the two
    // matching rows would collide on it instead of keeping ids 1 and 3.
    ITableData change = makeRow("T_FxItem_1", {{"id", 1, "99"}, {"CCount_1", 1, "8"}, {"CNote_1", 2, "set"}});
    // A connector belongs to the condition it follows, so the list reads CName_1 = 'a' or id = 3
    // and matches rows 1 and 3. Text values carry their own quotes; numbers go without.
    ResultMsg r = work->idm->updateITableData(change, {cond("CName_1", " = ", "'a'", " or "), cond("id", " = ", "3")});
    ASSERT_EQ(r.code, 0) << r.msg;
    EXPECT_EQ(dumpTable(*work->idm, "T_FxItem_1"),
              "id=1|CCount_1=8|CName_1=a|CWeight_1=0|CNote_1=set|CExtra_1=0|CLabel_1=|\n"
              "id=2|CCount_1=5|CName_1=b|CWeight_1=0|CNote_1=|CExtra_1=0|CLabel_1=|\n"
              "id=3|CCount_1=8|CName_1=c|CWeight_1=0|CNote_1=set|CExtra_1=0|CLabel_1=|\n");

    // Taken after the successful update, so the comparison below shows that the two refused
    // updates left that result alone.
    const std::string before = dumpTable(*work->idm, "T_FxItem_1");
    EXPECT_EQ(work->idm->updateITableData(makeRow("T_FxItem_1", {{"CNope_1", 1, "1"}}), {cond("id", " = ", "1")}).code,
              kCodeRefused);
    EXPECT_EQ(work->idm->updateITableData(makeRow("T_FxItem_1", {{"CCount_1", 1, "x"}}), {cond("id", " = ", "1")}).code,
              kCodeRefused);
    EXPECT_EQ(dumpTable(*work->idm, "T_FxItem_1"), before);

    // No match is no failure; an empty list matches every row.
    EXPECT_EQ(work->idm->updateITableData(makeRow("T_FxItem_1", {{"CNote_1", 2, "no"}}), {cond("id", " = ", "9")}).code, 0);
    // With no conditions the update is not refused but applied to the whole table, so a caller
    // that builds its list dynamically has to make sure it is not empty by accident.
    EXPECT_EQ(work->idm->updateITableData(makeRow("T_FxItem_1", {{"CExtra_1", 1, "4"}}), {}).code, 0);
    int fours = 0;
    for (const ITableData& row : all("T_FxItem_1")) fours += getColumnValue(row, "CExtra_1") == "4";
    EXPECT_EQ(fours, 3);
}

// What a file holds in one column of one row: its storage class and value
// (a real as its bit pattern, so that -0.0 and the last bit count).
std::string storedValue(const std::string& path, const std::string& table, const std::string& column, int id) {
    // A separate read-only connection looks at the file from outside the session, so it sees
    // committed data only. Callers must commit before they ask, or they get the old value or "no
    // row".
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    const std::string sql = "SELECT \"" + column + "\" FROM \"" + table + "\" WHERE id = " + std::to_string(id);
    // This text stays when the statement cannot be prepared or no row has the id, so a failed
    // lookup shows up in the comparison as a readable value.
    std::string out = "no row";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
        // The type is asked before any value is fetched, because SQLite's column accessors may
        // convert the value and the reported type is undefined after such a conversion.
        switch (sqlite3_column_type(st, 0)) {
            case SQLITE_INTEGER: out = "integer " + std::to_string(sqlite3_column_int64(st, 0)); break;
            case SQLITE_FLOAT: {
                double d = sqlite3_column_double(st, 0);
                unsigned long long bits;
                // Copying the bytes gives the exact pattern without breaking the aliasing rules.
                // For example, 1.0 gives "real 4607182418800017408", and 0.0 and -0.0 give
                // different texts although they compare equal.
                std::memcpy(&bits, &d, sizeof bits);
                out = "real " + std::to_string(bits);
                break;
            }
            case SQLITE_NULL: out = "null"; break;
            // Text and blob both end up here under the label "text". The length comes from SQLite
            // and not from a terminator, so embedded NULs are part of the result.
            default:
                out = "text " + std::string(static_cast<const char*>(sqlite3_column_blob(st, 0)),
                                            static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        }
    }
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    return out;
}

TEST_F(RowTest, TypedValuesStoreWhatTheirTextsStore) {
    // Every kind of value into every kind of column, written once as the text
    // of an ITableData slot and once as a typed value, by insert and by update.
    struct Case {
        // Only the field that `kind` selects counts: `integer`, `real` or `text`. The other two
        // are fillers.
        const char* table;
        const char* column;
        int kind;
        long long integer;
        double real;
        std::string text;
    };
    const double inf = HUGE_VAL;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases = {
        {"T_FxItem_1", "CCount_1", kColInteger, -42, 0, ""},
        {"T_FxItem_1", "CCount_1", kColInteger, LLONG_MIN, 0, ""},
        {"T_FxItem_1", "CCount_1", kColReal, 0, 2.5, ""},
        {"T_FxItem_1", "CCount_1", kColReal, 0, 3.0, ""},
        {"T_FxItem_1", "CCount_1", kColReal, 0, 1e20, ""},
        {"T_FxItem_1", "CCount_1", kColReal, 0, -0.0, ""},
        {"T_FxItem_1", "CCount_1", kColReal, 0, inf, ""},
        {"T_FxItem_1", "CCount_1", kColReal, 0, nan, ""},
        {"T_FxItem_1", "CCount_1", kColText, 0, 0, "12"},
        {"T_FxItem_1", "CCount_1", kColText, 0, 0, " 7"},
        {"T_FxItem_1", "CCount_1", kColText, 0, 0, "abc"},
        {"T_FxItem_1", "CCount_1", kColText, 0, 0, ""},
        {"T_FxItem_1", "CWeight_1", kColInteger, 5, 0, ""},
        {"T_FxItem_1", "CWeight_1", kColReal, 0, 0.1, ""},
        {"T_FxItem_1", "CWeight_1", kColReal, 0, -0.0, ""},
        {"T_FxItem_1", "CWeight_1", kColReal, 0, 1e-320, ""},
        {"T_FxItem_1", "CWeight_1", kColReal, 0, -inf, ""},
        {"T_FxItem_1", "CWeight_1", kColReal, 0, nan, ""},
        {"T_FxItem_1", "CWeight_1", kColReal, 0, -nan, ""},
        {"T_FxItem_1", "CWeight_1", kColText, 0, 0, "NaN"},
        {"T_FxItem_1", "CWeight_1", kColText, 0, 0, "1.5"},
        {"T_FxItem_1", "CWeight_1", kColText, 0, 0, "x"},
        {"T_FxItem_1", "CName_1", kColInteger, -3, 0, ""},
        {"T_FxItem_1", "CName_1", kColReal, 0, 1e22, ""},
        {"T_FxItem_1", "CName_1", kColReal, 0, nan, ""},
        {"T_FxItem_1", "CName_1", kColText, 0, 0, std::string("\xE7\x94\xB2\0x", 5)},
        {"T_FxBlob_4", "CDoubleData_4", kColInteger, 1, 0, ""},
        {"T_FxItem_1", "CNoSuch_1", kColInteger, 1, 0, ""},
    };
    // Gives the text that stands for the same value as the typed one. Reals go through
    // doubleTostring, so both write paths start from the same number and any difference comes from
    // the paths themselves.
    auto textOf = [](const Case& c) {
        return c.kind == kColInteger ? std::to_string(c.integer)
               : c.kind == kColReal  ? StringHelper::doubleTostring(c.real)
                                     : c.text;
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.column) + " <- " + textOf(c);
        const std::string name = c.column;
        HBRRowValues typed;
        typed.tableName = c.table;
        HBRColumnValue v;
        // A typed value holds pointers to its name and text, not copies. Both `name` and the case
        // outlive `typed` within this pass of the loop, which the calls below need.
        v.name = &name;
        v.kind = c.kind;
        v.integer = c.integer;
        v.real = c.real;
        v.text = &c.text;
        typed.values = {v};
        const ITableData texts = makeRow(c.table, {{c.column, c.kind, textOf(c)}});

        // Two rows by insert, then each overwritten by an update.
        const ResultMsg byText = work->idm->addITableData(texts, 1);
        const ResultMsg byValue = work->idm->addRowValues(typed);
        // The text path serves as the reference: whatever it answers, accepted or refused, the
        // typed path must answer too, and for a refusal the message must be the same word for
        // word.
        EXPECT_EQ(byValue.code, byText.code) << what << ": " << byText.msg << " / " << byValue.msg;
        if (byText.code != 0) {
            EXPECT_EQ(byValue.msg, byText.msg) << what;
            // With nothing inserted there is no id to parse and no row to compare, so the update
            // half is skipped for refused values.
            continue;
        }
        ASSERT_EQ(work->session->commit().code, 0);
        // A successful insert returns the new row's id as its message. The typed insert came
        // second, so `b` is the higher id, which the update half builds on.
        const int a = std::stoi(byText.msg), b = std::stoi(byValue.msg);
        EXPECT_EQ(storedValue(workPath, c.table, c.column, b), storedValue(workPath, c.table, c.column, a)) << what;

        // Starting the update half from fresh default rows makes sure the values compared later
        // were written by the updates and are not left over from the inserts.
        ASSERT_EQ(work->idm->deleteITableDataAll(c.table).code, 0);
        ASSERT_EQ(work->idm->addITableData(makeRow(c.table, {}), 1).code, 0);
        ASSERT_EQ(work->idm->addITableData(makeRow(c.table, {}), 1).code, 0);
        ASSERT_EQ(work->session->commit().code, 0);
        // Ids are not reused after the rows are deleted, so the blank rows continue after `b`. In
        // the first case the inserts get 1 and 2 and the blanks 3 and 4; the next accepted case
        // then starts at 5.
        const int c1 = b + 1, c2 = b + 2;
        EXPECT_EQ(work->idm->updateITableData(texts, {cond("id", " = ", std::to_string(c1))}).code, 0) << what;
        EXPECT_EQ(work->idm->updateRowValues(typed, {cond("id", " = ", std::to_string(c2))}).code, 0) << what;
        ASSERT_EQ(work->session->commit().code, 0);
        EXPECT_EQ(storedValue(workPath, c.table, c.column, c2), storedValue(workPath, c.table, c.column, c1)) << what;
    }
}

// The stored value "real <bits>" of a real, as storedValue gives it.
std::string storedReal(double d) {
    unsigned long long bits;
    std::memcpy(&bits, &d, sizeof bits);
    return "real " + std::to_string(bits);
}

// NaN is unequal even to itself, so it needs its own branch. Plain equality for the rest accepts
// 0.0 where -0.0 was written, which is what a REAL column gives back.
bool sameReal(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

// A typed row of one real; `column` must outlive it.
HBRRowValues typedReal(const std::string& table, const std::string& column, double value) {
    HBRRowValues row;
    row.tableName = table;
    HBRColumnValue v;
    // Only the address is kept. Passing a string literal for `column` would create a temporary
    // that is gone by the time the row is used, so callers pass a named string.
    v.name = &column;
    v.kind = kColReal;
    v.real = value;
    row.values = {v};
    return row;
}

// Where the test above only compares the two paths with each other, this one fixes the absolute
// result: what is in the file, what a row shows and what a view reports.
TEST_F(RowTest, NonFiniteAndExtremeRealsStoreAndReadAlikeOnBothPaths) {
    // Each real into a REAL column four ways (the text of an ITableData slot
    // and a typed value, by insert and by update), read back through the row
    // texts and through row views (which show NaN as the text it is stored
    // as; a mapper reads that text as NaN).
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double value;
        std::string stored;  // what the file holds
        const char* text;    // what a row shows
        int kind;            // what a row view says the slot holds
    };
    const std::vector<Case> cases = {
        {"NaN", nan, "text nan", "nan", kColText},
        {"NaN of negative sign", -nan, "text nan", "nan", kColText},
        {"infinity", HUGE_VAL, storedReal(HUGE_VAL), "inf", kColReal},
        {"negative infinity", -HUGE_VAL, storedReal(-HUGE_VAL), "-inf", kColReal},
        {"negative zero (SQLite keeps no sign of a zero)", -0.0, storedReal(0.0), "0", kColReal},
        {"smallest denormal", 5e-324, storedReal(5e-324), "5e-324", kColReal},
        {"largest", DBL_MAX, storedReal(DBL_MAX), "1.7976931348623157e+308", kColReal},
        {"ordinary", 1234.5625, storedReal(1234.5625), "1234.5625", kColReal},
    };
    const std::string table = "T_FxItem_1", column = "CWeight_1";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the table first leaves exactly four rows per case, one for each way of writing,
        // so the reads below can check every row against the same expectation.
        ASSERT_EQ(work->idm->deleteITableDataAll(table).code, 0);
        const ITableData texts = makeRow(table, {{column, kColReal, StringHelper::doubleTostring(c.value)}});
        const HBRRowValues typed = typedReal(table, column, c.value);

        const ResultMsg byText = work->idm->addITableData(texts, 1);
        const ResultMsg byValue = work->idm->addRowValues(typed);
        ASSERT_EQ(byText.code, 0) << byText.msg;
        ASSERT_EQ(byValue.code, 0) << byValue.msg;
        // The two blank rows are the targets of the updates. Their ids come back as texts and go
        // unchanged into the conditions, even before anything is committed.
        const ResultMsg blank1 = work->idm->addITableData(makeRow(table, {}), 1);
        const ResultMsg blank2 = work->idm->addITableData(makeRow(table, {}), 1);
        ASSERT_EQ(work->idm->updateITableData(texts, {cond("id", " = ", blank1.msg)}).code, 0);
        ASSERT_EQ(work->idm->updateRowValues(typed, {cond("id", " = ", blank2.msg)}).code, 0);
        ASSERT_EQ(work->session->commit().code, 0);
        // All four ways must leave the same thing in the file, compared by storage class and bit
        // pattern. The list holds addresses so that the results are not copied.
        for (const ResultMsg* id : {&byText, &byValue, &blank1, &blank2})
            EXPECT_EQ(storedValue(workPath, table, column, std::stoi(id->msg)), c.stored) << "row " << id->msg;

        int rows = 0;
        for (const ITableData& row : all(table)) {
            const std::string text = getColumnValue(row, column);
            EXPECT_EQ(text, c.text);
            // The shown text must lead back to the written number, with NaN matched to NaN and "0"
            // accepted for -0.0.
            EXPECT_TRUE(sameReal(StringHelper::stringTodouble(text), c.value)) << text;
            ++rows;
        }
        EXPECT_EQ(rows, 4);
        ASSERT_EQ(work->idm->forEachRowView(table, {}, nullptr, [&](const HBRRowView& view) {
            const int slot = view.slotOf(column);
            EXPECT_EQ(view.kind(slot), c.kind);
            // A NaN is held as text, so there is no real to compare for it; its kind and text are
            // checked instead.
            if (c.kind == kColReal) {
                EXPECT_EQ(view.real(slot), c.value);
            }
            // The one-read form: the same kind, the real only for a real.
            long long integer = -7;
            double real = -7.0;
            EXPECT_EQ(view.kind(slot, integer, real), c.kind);
            // The -7 values are markers. An output that does not fit the slot's kind must stay
            // untouched: the integer in every case here, and the real as well when the slot holds
            // the text "nan".
            EXPECT_EQ(integer, -7);
            EXPECT_EQ(real, c.kind == kColReal ? c.value : -7.0);
            std::string text;
            view.text(slot, text);
            EXPECT_EQ(text, c.text);
        }).code, 0);
    }
}

TEST_F(RowTest, NumbersThatTheColumnCannotHoldAreRefusedAndWriteNothing) {
    // A value written as a text into a numeric column, by insert and by
    // update: refused with a message naming the table, the column and the
    // value, or stored as the column holds it.
    const std::string table = "T_FxItem_1";
    // An empty `stored` sorts the cases into the two loops below: refused ones run first against a
    // fixed snapshot, accepted ones afterwards.
    struct Case {
        const char* column;
        std::string text;
        std::string stored;  // "" when refused
    };
    // An integer column takes a number by its value, not its spelling: "2.0" is stored as 2 and
    // "-3e2" as -300, while "1.5" and "1e-3" are refused for their fractions. NaN and infinity are
    // refused there but held by the real column, and "1e400" is beyond the range of a double. One
    // leading sign is allowed, a second one is not.
    const std::vector<Case> cases = {
        {"CCount_1", "1.5", ""},
        {"CCount_1", "-0.25", ""},
        {"CCount_1", "1e-3", ""},
        {"CCount_1", "nan", ""},
        {"CCount_1", "inf", ""},
        {"CCount_1", "-inf", ""},
        {"CCount_1", "1e400", ""},
        {"CCount_1", "+-5", ""},
        {"CCount_1", "++5", ""},
        {"CCount_1", "+", ""},
        {"CWeight_1", "+-5", ""},
        {"CWeight_1", "+-inf", ""},
        {"CWeight_1", "+-nan", ""},
        {"CWeight_1", "--5", ""},
        {"CCount_1", "", "integer 0"},
        {"CCount_1", "+5", "integer 5"},
        {"CCount_1", "-5", "integer -5"},
        {"CCount_1", "2.0", "integer 2"},
        {"CCount_1", "-3e2", "integer -300"},
        {"CCount_1", "-0.0", "integer 0"},
        {"CWeight_1", "", storedReal(0.0)},
        {"CWeight_1", "+1.5", storedReal(1.5)},
        {"CWeight_1", "-5", storedReal(-5.0)},
        {"CWeight_1", "+inf", storedReal(HUGE_VAL)},
        {"CWeight_1", "-infinity", storedReal(-HUGE_VAL)},
        {"CWeight_1", "NaN", "text nan"},
        {"CWeight_1", "-nan", "text nan"},
    };
    // A stored row to update, and an insert left pending: a refused write
    // changes neither.
    ASSERT_EQ(work->idm->addITableData(makeRow(table, {{"CCount_1", 1, "7"}, {"CWeight_1", 3, "0.5"}}), 1).code, 0);
    ASSERT_EQ(work->session->commit().msg, "1");
    ASSERT_EQ(work->idm->addITableData(makeRow(table, {{"CName_1", 2, "pending"}}), 1).code, 0);
    // The snapshot is read through the session, so it contains the committed row 1 and the pending
    // row 2. One comparison thus covers both.
    const std::string before = dumpTable(*work->idm, table);
    for (const Case& c : cases) {
        if (!c.stored.empty()) continue;
        const std::string what = std::string(c.column) + " <- '" + c.text + "'";
        const ITableData row = makeRow(table, {{c.column, kColText, c.text}});
        // Insert and update both run before the first check. The slot says text although the
        // column is numeric, so the refusal comes from the column's type and not from the caller's
        // code.
        for (const ResultMsg& r : {work->idm->addITableData(row, 1),
                                   work->idm->updateITableData(row, {cond("id", " = ", "1")})}) {
            EXPECT_EQ(r.code, kCodeRefused) << what << ": " << r.msg;
            // For "1.5" the message has to contain "CCount_1 of T_FxItem_1: 1.5", so a user can
            // find the offending value without knowing which call failed.
            EXPECT_NE(r.msg.find(c.column + std::string(" of ") + table + ": " + c.text), std::string::npos)
                << r.msg;
        }
        // A refusal must not roll back what was already pending; losing the earlier insert here
        // would be silent data loss for the caller.
        EXPECT_TRUE(work->session->hasPendingWrites()) << what;
        EXPECT_EQ(dumpTable(*work->idm, table), before) << what;
    }
    // Typed reals for the integer column go the way of their texts.
    const std::string column = "CCount_1";
    for (double value : {1.5, -0.25, std::numeric_limits<double>::quiet_NaN(), HUGE_VAL, -HUGE_VAL}) {
        const HBRRowValues typed = typedReal(table, column, value);
        const std::string what = "typed " + StringHelper::doubleTostring(value);
        // The update has no conditions, so if one of these values were let through it would change
        // every row and the dump below would differ.
        for (const ResultMsg& r : {work->idm->addRowValues(typed), work->idm->updateRowValues(typed, {})}) {
            EXPECT_EQ(r.code, kCodeRefused) << what << ": " << r.msg;
            EXPECT_NE(r.msg.find("CCount_1 of " + table), std::string::npos) << r.msg;
        }
    }
    EXPECT_EQ(dumpTable(*work->idm, table), before);
    // Only the insert made before the refusals is reported, and it has id 2: the refused inserts
    // left no row and used no id.
    ASSERT_EQ(work->session->commit().msg, "2");
    EXPECT_EQ(storedValue(workPath, table, "CName_1", 2), "text pending");

    // Ids 1 and 2 are taken, so the first accepted insert gets 3 and each further case the next
    // one.
    int next = 3;
    for (const Case& c : cases) {
        if (c.stored.empty()) continue;
        const std::string what = std::string(c.column) + " <- '" + c.text + "'";
        const ITableData row = makeRow(table, {{c.column, kColText, c.text}});
        const ResultMsg added = work->idm->addITableData(row, 1);
        // The same value goes to a new row and over row 1. Row 1 is reused by all cases, and each
        // one sets the column that it checks.
        const ResultMsg updated = work->idm->updateITableData(row, {cond("id", " = ", "1")});
        ASSERT_EQ(added.code, 0) << what << ": " << added.msg;
        ASSERT_EQ(updated.code, 0) << what << ": " << updated.msg;
        ASSERT_EQ(work->session->commit().code, 0);
        // The counter advances in this line only, once per accepted case, which keeps it in step
        // with the inserted ids.
        EXPECT_EQ(storedValue(workPath, table, c.column, next++), c.stored) << what;
        EXPECT_EQ(storedValue(workPath, table, c.column, 1), c.stored) << what;
    }
}

TEST_F(RowTest, SelectionsAppendAndStreamWithOneReusedRow) {
    // The remainder puts the values 0 to 4 in turn into CItemID_2. The value 3 falls on the fourth
    // row and every fifth one after it, giving ten matches with the ids 4, 9, and so on up to 49.
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(work->idm->addITableData(makeRow("T_FxPart_2", {{"CItemID_2", 1, std::to_string(i % 5)}}), 1).code, 0);
    ASSERT_EQ(work->session->commit().code, 0);

    std::list<ITableData> rows(1);  // a row already there stays
    ASSERT_EQ(work->idm->getITableData("T_FxPart_2", {cond("CItemID_2", " = ", "3")}, rows, nullptr).code, 0);
    // Ten matches are appended to the one row already in the list. That row is still first and
    // still has the default colCount of -1.
    EXPECT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows.front().colCount, -1);

    // Collects the addresses of the rows handed to the callback. A single address for ten rows
    // means one object is refilled each time, so a callback must copy what it wants to keep and
    // not store the reference.
    std::set<const ITableData*> seen;
    std::vector<std::string> values;
    ResultMsg r = work->idm->forEachITableData("T_FxPart_2", {cond("CItemID_2", " = ", "3")}, nullptr,
                                               [&](const ITableData& row) {
                                                   seen.insert(&row);
                                                   values.push_back(getColumnValue(row, "id"));
                                                   EXPECT_EQ(row.colCount, 5);
                                               });
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(values, (std::vector<std::string>{"4", "9", "14", "19", "24", "29", "34", "39", "44", "49"}));

    // A query from inside the row callback works on the same session.
    int inner = 0;
    r = work->idm->forEachITableData("T_FxPart_2", {cond("id", " <= ", "2")}, nullptr, [&](const ITableData&) {
        std::list<ITableData> sub;
        EXPECT_EQ(0, work->idm->getITableData("T_FxPart_2", {cond("id", " <= ", "2")}, sub, nullptr).code);
        // The outer selection visits ids 1 and 2, and the nested one finds both each time, so 2
        // times 2 rows make 4. A nested query that disturbed the outer one would change the sum.
        inner += static_cast<int>(sub.size());
    });
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(inner, 4);
}

TEST_F(RowTest, DeletesByIdAllAndCondition) {
    for (const char* n : {"a", "b", "c", "d"})
        ASSERT_EQ(work->idm->addITableData(makeRow("T_FxItem_1", {{"CName_1", 2, n}}), 1).code, 0);
    EXPECT_EQ(work->idm->deleteITableDataById("T_FxItem_1", 2).code, 0);
    EXPECT_EQ(work->idm->deleteITableDataById("T_FxItem_1", 42).code, 0);  // nothing to delete
    // A condition without a column is refused as a whole. Dropping it instead would leave an empty
    // list, which elsewhere means every row.
    EXPECT_EQ(work->idm->deleteITableDataByCondition("T_FxItem_1", {cond("", " = ", "1")}).code, kCodeRefused);
    EXPECT_EQ(work->idm->deleteITableDataByCondition("T_FxItem_1", {cond("CName_1", " = ", "'c'")}).code, 0);
    // Row 2 went by its id and row 3 by its name, so 1 and 4 remain. It also shows that the absent
    // id and the refused condition deleted nothing.
    EXPECT_EQ(rowIds(all("T_FxItem_1")), (std::vector<int>{1, 4}));
    EXPECT_NE(work->idm->deleteITableDataAll("T_Nope_1").code, 0);
    EXPECT_EQ(work->idm->deleteITableDataAll("T_FxItem_1").code, 0);
    EXPECT_TRUE(all("T_FxItem_1").empty());
}

// Works on a bare temporary directory because the lookup needs column names that collide in chosen
// ways, so the test builds its own model and work file.
class ColumnLookupTest : public TempDirTest {};

// A stem is the stored name without its final underscore and number. A lookup tries three passes
// over the whole table, each looser than the one before, and within a pass the first column in
// table order wins.
TEST_F(ColumnLookupTest, StemsMatchExactThenSecondLetterThenAnyCase) {
    MetaModelVersion m;
    m.modelName = "M_Lookup";
    m.modelCode = "LK";
    m.version = 1;
    // Three columns differ only in the case of "cindex", which tells the passes apart. "CIndex"
    // must find CIndex_15 although Cindex_14 comes earlier and would match in the second pass;
    // "CINDEX" matches none until case is ignored altogether, and then gets cindex_13. CBf_2 and
    // CBf2_2 check that a digit inside the stem is kept.
    m.tables = {{"T_Lookup_2",
                 {{"CSectionID_2", 1, false}, {"CLoad_ID_37", 1, false}, {"cindex_13", 1, false},
                  {"Cindex_14", 1, false}, {"CIndex_15", 1, false}, {"CBf_2", 3, false}, {"CBf2_2", 3, false},
                  {"GeomID_43", 1, false}, {"CPlain", 2, false}, {"CName_7", 2, false}, {"CName_6", 2, false}}},
                {"T_M_Lookup_3", {{"MLevel_3", 1, false}}}};
    ASSERT_EQ(buildFixtureConfig(dir.file("cfg.hbr"), {m}).code, 0);
    ASSERT_EQ(createFixtureWorkFile(dir.file("cfg.hbr"), dir.file("w.hbr"), 1, "M_Lookup").code, 0);
    HBRService service;
    // Declared after the service it uses, so it is destroyed before it.
    OpenFile f(service, dir.file("w.hbr"));
    ASSERT_TRUE(f);
    struct Case {
        std::string table, name, stored;
    } cases[] = {
        {"T_Lookup_2", "CsectionID", "CSectionID_2"},  // second letter's case ignored
        {"T_Lookup_2", "CSectionID", "CSectionID_2"},
        {"T_Lookup_2", "CLoad_ID", "CLoad_ID_37"},     // only the final "_" and digits go
        {"T_Lookup_2", "Cindex", "Cindex_14"},         // exact beats the looser passes
        {"T_Lookup_2", "CIndex", "CIndex_15"},
        {"T_Lookup_2", "CINDEX", "cindex_13"},         // any case: first in table order
        {"T_Lookup_2", "CBf", "CBf_2"},
        {"T_Lookup_2", "CBf2", "CBf2_2"},
        {"T_Lookup_2", "GeomID", "GeomID_43"},
        {"T_Lookup_2", "geomid", "GeomID_43"},
        {"T_Lookup_2", "CPlain", "CPlain"},            // no number: the whole name is the stem
        {"T_Lookup_2", "CName", "CName_7"},            // first in table order
        {"T_Lookup_2", "CLoad", ""},
        {"T_Lookup_2", "CSectionID_2", ""},            // a stored name is no stem
        {"T_Lookup_2", "CUnknown", ""},
        {"T_Lookup_2", "", ""},
        {"T_M_Lookup_3", "Mlevel", "MLevel_3"},
        {"T_Nope_9", "CSectionID", ""},
    };
    for (const Case& c : cases) {
        // The output starts with a marker, so a failed lookup has to clear it; a caller that
        // ignores the code then gets an empty name and not an old one.
        std::string out = "stale";
        ResultMsg r = f.idm->getMNormalColInnerNameByName(c.table, c.name, out);
        EXPECT_EQ(out, c.stored) << c.table << " " << c.name;
        if (c.stored.empty()) {
            EXPECT_NE(r.code, 0) << c.name;
            // A miss must have a code of its own, different from success and also from 1.
            EXPECT_NE(r.code, 1) << c.name;
        } else {
            EXPECT_EQ(r.code, 0) << c.name;
        }
    }
}

TEST_F(RowTest, BlobsOfDoublesRoundTrip) {
    ASSERT_EQ(work->idm->addITableData(makeRow("T_FxBlob_4", {{"CIntData_4", 1, "5"}}), 1).code, 0);
    // Deliberately wrong starting values, never dereferenced. They show that a call which finds no
    // blob still sets both outputs, to null and 0, and counts as a success.
    double* data = reinterpret_cast<double*>(1);
    int count = 7;
    // A row without a blob yet.
    EXPECT_EQ(work->idm->getIBlobTableData("T_FxBlob_4", "CDoubleData_4", 1, data, count).code, 0);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(count, 0);

    // The -0.0 and the NaN make a bitwise comparison necessary: NaN is unequal to itself, and the
    // sign of zero is invisible to ==. Unlike a real column, a blob keeps both exactly.
    double values[] = {1.5, -0.0, 1e300, std::nan(""), 42.0};
    ASSERT_EQ(work->idm->updateIBlobTableData("T_FxBlob_4", "CDoubleData_4", values, 5, 1).code, 0);
    ASSERT_EQ(work->idm->getIBlobTableData("T_FxBlob_4", "CDoubleData_4", 1, data, count).code, 0);
    // The count is asserted before the comparison, which reads the full size of `values` from the
    // returned buffer.
    ASSERT_EQ(count, 5);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::memcmp(data, values, sizeof values), 0);
    // The buffer belongs to the caller and is released with std::free, not delete. The freed
    // pointer is not read again; the next call overwrites it.
    std::free(data);

    // The other blob column is separate, and the row's other columns stay.
    EXPECT_EQ(work->idm->getIBlobTableData("T_FxBlob_4", "CCharData_4", 1, data, count).code, 0);
    EXPECT_EQ(data, nullptr);
    std::list<ITableData> rows = all("T_FxBlob_4");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(getColumnValue(rows.front(), "CIntData_4"), "5");
    // A row selection reports a blob column by its type but leaves its value text empty, so the
    // content has to be fetched through the blob call.
    EXPECT_EQ(rows.front().colTypes[2], kColBlob);
    EXPECT_EQ(rows.front().colValues[2], "");

    // Zero doubles store an empty blob.
    ASSERT_EQ(work->idm->updateIBlobTableData("T_FxBlob_4", "CDoubleData_4", nullptr, 0, 1).code, 0);
    EXPECT_EQ(work->idm->getIBlobTableData("T_FxBlob_4", "CDoubleData_4", 1, data, count).code, 0);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(count, 0);

    // INT_MAX doubles would take 17179869176 bytes, more than an int can hold, while `values` has
    // only five elements. The refusal therefore has to come from the count alone, before any data
    // is read.
    struct Case {
        const char* what;
        std::string table, column;
        double* data;
        int count, id, code;
    } cases[] = {
        {"null data with a count", "T_FxBlob_4", "CDoubleData_4", nullptr, 3, 1, kCodeRefused},
        {"negative count", "T_FxBlob_4", "CDoubleData_4", values, -1, 1, kCodeRefused},
        {"size overflow", "T_FxBlob_4", "CDoubleData_4", values, INT_MAX, 1, kCodeRefused},
        {"not a blob column", "T_FxBlob_4", "CIntData_4", values, 1, 1, kCodeRefused},
        {"unknown column", "T_FxBlob_4", "CNope_4", values, 1, 1, kCodeRefused},
        {"unknown table", "T_Nope_4", "CDoubleData_4", values, 1, 1, kCodeNotFound},
        {"unknown id", "T_FxBlob_4", "CDoubleData_4", values, 1, 99, kCodeNotFound},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(work->idm->updateIBlobTableData(c.table, c.column, c.data, c.count, c.id).code, c.code) << c.what;
    }
    // Outputs are reset on failure too. The pointer starts at a stack array, so a caller that
    // freed it after a failed call would crash if it were left in place.
    data = values;
    count = 3;
    EXPECT_EQ(work->idm->getIBlobTableData("T_FxBlob_4", "CDoubleData_4", 99, data, count).code, kCodeNotFound);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(work->idm->getIBlobTableData("T_FxBlob_4", "CIntData_4", 1, data, count).code, kCodeRefused);
}

// A value longer than SQLite takes for one text or blob (lowered here for the
// session's connection) is refused before anything runs: the stored rows stay
// as they were, and so does the pending transaction, with or without one.
TEST_F(RowTest, ValuesOverTheLengthLimitAreRefusedAndChangeNothing) {
    ASSERT_EQ(work->idm->addITableData(makeRow("T_FxItem_1", {{"CName_1", 2, "kept"}}), 1).code, 0);
    ASSERT_EQ(work->idm->addITableData(makeRow("T_FxBlob_4", {{"CIntData_4", 1, "5"}}), 1).code, 0);
    double stored[] = {1.0, 2.0};
    ASSERT_EQ(work->idm->updateIBlobTableData("T_FxBlob_4", "CDoubleData_4", stored, 2, 1).code, 0);
    ASSERT_EQ(work->session->commit().code, 0);
    const int limit = 4096;
    // The limit applies to this one connection and is set after the small rows are stored, so the
    // setup is unaffected.
    sqlite3_limit(hbr::SessionAccess::handle(*work->session), SQLITE_LIMIT_LENGTH, limit);

    // The smallest blob over the limit: 4096 / 8 + 1 = 513 doubles, or 4104 bytes. The text below
    // is over by a single character.
    std::vector<double> blob(limit / 8 + 1, 0.5);
    const std::string text(limit + 1, 'x');
    const std::string name = "CName_1";
    // This row points at `name` and `text`, which live to the end of the test, so the same row can
    // be inserted again in the second round.
    HBRRowValues typed;
    typed.tableName = "T_FxItem_1";
    typed.values.resize(1);
    typed.values[0].name = &name;
    typed.values[0].text = &text;
    struct Case {
        const char* what;
        std::function<ResultMsg()> run;
    };
    // The calls are wrapped in functions so that each can run twice, once without and once with
    // writes pending. They capture by reference and must not outlive the locals above.
    const Case cases[] = {
        {"blob", [&] { return work->idm->updateIBlobTableData("T_FxBlob_4", "CDoubleData_4", blob.data(),
                                                              static_cast<int>(blob.size()), 1); }},
        {"text inserted", [&] { return work->idm->addITableData(makeRow("T_FxItem_1", {{"CName_1", 2, text}}), 1); }},
        {"typed text inserted", [&] { return work->idm->addRowValues(typed); }},
        {"text updated",
         [&] { return work->idm->updateITableData(makeRow("T_FxItem_1", {{"CName_1", 2, text}}), {cond("id", "=", "1")}); }},
        {"condition value", [&] {
             std::list<ITableData> rows;
             ResultMsg r = work->idm->getITableData("T_FxItem_1", {cond("CName_1", "<>", "'" + text + "'")}, rows, nullptr);
             EXPECT_TRUE(rows.empty());
             return r;
         }},
    };
    // Joins everything a case could have changed into one string: two table dumps and the raw
    // bytes of the blob. T_FxPart_2 is included because the pending row of the second round is in
    // it.
    auto state = [&] {
        double* data = nullptr;
        int count = 0;
        EXPECT_EQ(work->idm->getIBlobTableData("T_FxBlob_4", "CDoubleData_4", 1, data, count).code, 0);
        std::string bytes(reinterpret_cast<const char*>(data), static_cast<size_t>(count) * sizeof(double));
        std::free(data);
        return dumpTable(*work->idm, "T_FxItem_1") + dumpTable(*work->idm, "T_FxPart_2") + bytes;
    };
    // The order matters: once the insert below is pending it stays so for the rest of the loop, so
    // the round without pending writes has to come first.
    for (bool pending : {false, true}) {
        if (pending) {
            ASSERT_EQ(work->idm->addITableData(makeRow("T_FxPart_2", {{"CName_2", 2, "p"}}), 1).code, 0);
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (pending ? ", writes pending" : ""));
            const std::string before = state();
            ResultMsg r = c.run();
            EXPECT_EQ(r.code, kCodeRefused) << r.msg;
            EXPECT_FALSE(r.msg.empty());
            // Checks both directions: a refused write must not open a transaction where there was
            // none, nor end the one that is open.
            EXPECT_EQ(work->session->hasPendingWrites(), pending);
            EXPECT_EQ(state(), before);
        }
    }
    EXPECT_EQ(work->session->commit().msg, "1");  // the pending insert, nothing else
}

// Slots outside the row (slotOf's -1, beyond the table's last column) read
// as the empty text and touch nothing beyond the row.
TEST_F(RowTest, RowViewSlotsOutsideTheRowReadEmpty) {
    ASSERT_EQ(work->idm->addITableData(makeRow("T_FxBlob_4", {{"CIntData_4", 1, "5"}}), 1).code, 0);
    int rows = 0;
    ResultMsg r = work->idm->forEachRowView("T_FxBlob_4", {}, nullptr, [&](const HBRRowView& view) {
        ++rows;
        EXPECT_EQ(view.slotOf("CNope_4"), -1);
        EXPECT_EQ(view.integer(1), 5);
        long long integer = -7;
        double real = -7.0;
        EXPECT_EQ(view.kind(1, integer, real), kColInteger);
        EXPECT_EQ(integer, 5);
        EXPECT_EQ(real, -7.0);
        // This table fills slots 0 to 3, so 4 is the first one outside, and 80 is one past the
        // fixed slots of a row. The two integer extremes would expose a bounds check that
        // overflows.
        for (int slot : {-1, -2, INT_MIN, 4, 5, 6, 7, 8, 9, 10, 11, 80, INT_MAX}) {
            SCOPED_TRACE(slot);
            // The text output has to be cleared, while the number outputs further down have to be
            // left alone; a caller who reuses variables between slots depends on that difference.
            std::string text = "not cleared";
            view.text(slot, text);
            EXPECT_EQ(text, "");
            // Zero is none of the column kinds, so a caller can tell a slot outside the row from
            // an empty text or a stored zero, which the value accessors alone cannot show.
            EXPECT_EQ(view.kind(slot), 0);
            integer = -7;
            real = -7.0;
            EXPECT_EQ(view.kind(slot, integer, real), 0);
            EXPECT_EQ(integer, -7);
            EXPECT_EQ(real, -7.0);
            EXPECT_EQ(view.integer(slot), 0);
            EXPECT_EQ(view.real(slot), 0.0);
        }
    });
    EXPECT_EQ(r.code, 0) << r.msg;
    // The checks above sit in the callback, so without this count they would pass unnoticed if it
    // never ran.
    EXPECT_EQ(rows, 1);
}

// The search runs from the lowest slot over the whole array. A missing name gives the same empty
// text as an empty value, so the result alone does not tell a caller whether the column exists.
TEST(SharedTypesTest, GetColumnValueComparesAllSlotsExactly) {
    ITableData row;
    EXPECT_EQ(row.colCount, -1);
    row.colNames[3] = "CName_2";
    row.colValues[3] = "three";
    EXPECT_EQ(getColumnValue(row, "CName_2"), "three");  // colCount -1 is not consulted
    EXPECT_EQ(getColumnValue(row, "cname_2"), "");       // case counts
    EXPECT_EQ(getColumnValue(row, "CName_2 "), "");      // no trimming
    // Index 79 is the last slot, so a search that stopped one early would miss it.
    row.colNames[79] = "CLast_1";
    row.colValues[79] = "last";
    EXPECT_EQ(getColumnValue(row, "CLast_1"), "last");
    row.colNames[10] = "CName_2";
    row.colValues[10] = "ten";
    EXPECT_EQ(getColumnValue(row, "CName_2"), "three");  // the lower slot wins
    EXPECT_EQ(getColumnValue(row, "id"), "");            // a mapper's row has no id
}

TEST(SharedTypesTest, DefaultConstruction) {
    ResultMsg r;
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.msg, "");
    IOrderClause o;
    // The default direction carries its own blanks on both sides, so it must be compared and
    // replaced as that exact text.
    EXPECT_EQ(o.order, " ASC ");
    EXPECT_EQ(o.column, "");
    IQueryCondition c;
    // Joining the four texts checks in one step that all are empty, since a single character in
    // one of them would show in the result.
    EXPECT_EQ(c.column + c.op + c.value + c.connector, "");
    IEntityModel m;
    EXPECT_EQ(m.modelName, "new entity model");
    EXPECT_EQ(m.version, 0);
    EXPECT_EQ(m.modelCode + m.description + m.filePath + m.reservedText1 + m.reservedText2 + m.reservedText3, "");
    EXPECT_EQ(m.reserved1 + m.reserved2 + m.reserved3, 0);
}

}  // namespace

// Parametric section components on a real work file: the id-list pairs, the
// one-attribute finders and the wide tables, each column under its own name.
#include "D2_CorrugatedAreaInfoDAO.h"
#include "D2_CorrugatedSlotDAO.h"
#include "D2_CorrugatedTransverseDAO.h"
#include "D2_HatchCoamDAO.h"
#include "D2_HoriCorrugatedLongitudinalDAO.h"
#include "D2_Para_BracketDAO.h"
#include "D2_Para_ContainerDAO.h"
#include "D2_Para_DataDAO.h"
#include "D2_Para_DiaphragmDAO.h"
#include "D2_Para_PlaneTransBulkheadDAO.h"
#include "D2_Para_WebFrameDAO.h"
#include "D2_SideFrameDAO.h"
#include "D2_VerticalCorrugatedLongitudinalDAO.h"
#include "RecordTestSupport.h"

#include <sqlite3.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <type_traits>

namespace {

// The message save returns, with code 1, when an object's ID names no row; it is compared word for
// word.
const char* const kUpdateMissing = "待update的DAO的ID，库内不存在，不能更新保存。";

// Wraps the finder so that the object found is owned. A missing row is not an error: the code is
// still 0 and the result is null, which callers test for.
template <class T>
std::unique_ptr<T> findByID(int id) {
    // Null beforehand, so that a finder that sets nothing yields an empty unique_ptr.
    T* found = nullptr;
    ResultMsg r = T::FindByID(id, found);
    EXPECT_EQ(0, r.code) << r.msg;
    return std::unique_ptr<T>(found);
}

// A stored value as SQLite holds it, read beside the library.
struct RawValue {
    // The storage class SQLite reports. It tells the text "7" from the number 7, which comparing
    // converted values cannot do.
    int type = SQLITE_NULL;
    // The same value in SQLite's three conversions; the type above says which of them is the
    // stored form.
    sqlite3_int64 i = 0;
    double d = 0.0;
    std::string s;
};
using RawRow = std::map<std::string, RawValue>;

// Opens a second, read-only connection of its own, so it sees what has been committed to the file
// and not what the library holds in memory. A failure is recorded on the running test and gives an
// empty map.
RawRow readRawRow(const std::string& file, const std::string& table, int id) {
    RawRow row;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << file;
        // SQLite can hand out a handle even when opening fails, and it has to be closed; closing
        // null does nothing.
        sqlite3_close(db);
        return row;
    }
    sqlite3_stmt* st = nullptr;
    // A table name cannot be a bound parameter, so it is put in as a quoted identifier, while the
    // id is bound.
    std::string sql = "SELECT * FROM \"" + table + "\" WHERE id = ?";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
        // Parameters are counted from 1, the columns below from 0.
        sqlite3_bind_int(st, 1, id);
        if (sqlite3_step(st) == SQLITE_ROW) {
            for (int k = 0; k < sqlite3_column_count(st); ++k) {
                RawValue v;
                // Must be read before the value: once a column call has converted the value, the
                // type SQLite reports is undefined.
                v.type = sqlite3_column_type(st, k);
                v.i = sqlite3_column_int64(st, k);
                v.d = sqlite3_column_double(st, k);
                // Null for an SQL NULL, which leaves s empty. The byte count is asked for after
                // the text, so it is the length of the UTF-8 form just produced.
                if (const unsigned char* t = sqlite3_column_text(st, k))
                    v.s.assign(reinterpret_cast<const char*>(t), sqlite3_column_bytes(st, k));
                row[sqlite3_column_name(st, k)] = v;
            }
        } else {
            ADD_FAILURE() << "no row " << id << " in " << table;
        }
    } else {
        ADD_FAILURE() << sqlite3_errmsg(db);
    }
    // The statement goes before the connection, since sqlite3_close refuses while one is open.
    // After a failed prepare st is null, and finalizing null does nothing.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return row;
}

// Gives every column of `o` a value of its own: no two columns and no two
// seeds share one, and none is a small number a test looks for.
template <class T>
void fillDistinct(T& o, int seed) {
    // Counts the columns in schema order. With seed 1 they get 1100, 1101 and so on, with seed 2
    // 2100, 2101; this keeps them apart from the 41, 42 and 999 the finder tests use. Seeds would
    // begin to overlap at 1000 columns.
    int k = 0;
    for (const auto& c : T::schema().columns) {
        int n = seed * 1000 + 100 + k++;
        // Values are handed over as text and converted by the column. The fraction .25 is exact in
        // binary, so it survives the way to the file and back unchanged.
        if (c.type == 1) c.set(o, StringHelper::int2String(n));
        else if (c.type == 3) c.set(o, StringHelper::int2String(n) + ".25");
        else c.set(o, "text " + StringHelper::int2String(n));
    }
}

// Replaces the value of `column` in `values`; the column must be there.
void setValue(qemtest::ColumnValues& values, const std::string& column, const std::string& value) {
    // Bound by reference, so that the assignment changes the entry in the caller's container.
    for (auto& [name, v] : values)
        if (name == column) {
            v = value;
            return;
        }
    // A misspelt column name fails here, instead of leaving the expectation as it was.
    ADD_FAILURE() << "no column " << column;
}

// Sets one member by the name of its column, for tests that are templates and do not know the
// member.
template <class T>
void setColumn(T& o, const std::string& column, const std::string& value) {
    // Goes through the schema, so the conversion is the same as when a record is loaded by column.
    for (const auto& c : T::schema().columns)
        if (c.name == column) return c.set(o, value);
    ADD_FAILURE() << T::schema().info.className << " has no column " << column;
}

// A fresh project file as the current work database, and its committed rows.
class ParametricTest : public qemtest::WorkDBTest {
public:
    // Public, because the table cases and ExpectedColumns are no members of the fixture and reach
    // the file through a ParametricTest reference. The object must have been saved, as its ID
    // selects the row.
    template <class T>
    RawRow raw(const T& o) {
        return readRawRow(workFile, T::schema().tableName, o.ID);
    }
};

// One row of a table of cases: its name and what it checks on a fresh work file.
struct TableCase {
    std::string label;   // Class_Stem or Class_Attribute
    // Called from the test body with the running fixture, so the checks inside report to that
    // test.
    std::function<void(ParametricTest&)> run;
};

// Without this, GoogleTest would print the bytes of the struct.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.label; }
// Turns the label into the test's suffix; labels must therefore be unique within a suite and hold
// just letters, digits and underscores.
std::string caseName(const ::testing::TestParamInfo<TableCase>& info) { return info.param.label; }

// Adds the parameter to the existing fixture through WithParamInterface, so that plain tests can
// go on using ParametricTest without one.
class TableCaseTest : public ParametricTest, public ::testing::WithParamInterface<TableCase> {};

// ---------------------------------------------------------------------------
// Id-list pairs: each writes the list into its own column and nowhere else.

template <class T>
TableCase pairCase(const char* label, const char* column, ResultMsg (T::*save)(std::list<int>),
                  ResultMsg (T::*get)(std::list<int>&)) {
    // The lambda runs long after pairCase has returned, so it captures copies: the two method
    // pointers and the pointers to string literals.
    return {label, [=](ParametricTest& t) {
        // A record never stored: the empty list still inserts it, with every other column.
        T o;
        // Other columns need recognisable values, or a save that cleared or mixed them up would go
        // unseen.
        fillDistinct(o, 1);
        // Taken before the save, so the expectation does not depend on what save does to the
        // object.
        qemtest::ColumnValues expected = qemtest::columnsOf(o);
        ResultMsg r = (o.*save)({});
        ASSERT_EQ(0, r.code) << r.msg;
        ASSERT_GT(o.ID, 0);
        // The empty list is stored as an empty text, replacing the filled-in value of this one
        // column.
        setValue(expected, column, "");
        // Read into a new object; checking o itself would prove nothing about the database.
        auto found = findByID<T>(o.ID);
        ASSERT_TRUE(found);
        EXPECT_EQ(expected, qemtest::columnsOf(*found));

        // A stored record: the list lands in the pair's column only.
        const int id = o.ID;
        // Unsorted and with a repetition, so that sorting or dropping duplicates on the way would
        // show.
        r = (o.*save)({3, 1, 3});
        ASSERT_EQ(0, r.code) << r.msg;
        // The same ID means that the row was updated and no second one inserted.
        EXPECT_EQ(id, o.ID);
        setValue(expected, column, "3,1,3");
        found = findByID<T>(id);
        ASSERT_TRUE(found);
        EXPECT_EQ(expected, qemtest::columnsOf(*found));
        // Checked in the file as well, beside the library, to make sure that the list is held as
        // text.
        RawRow row = t.raw(o);
        EXPECT_EQ(SQLITE_TEXT, row[column].type);
        EXPECT_EQ("3,1,3", row[column].s);

        // get appends what the found record holds, repetitions and order kept.
        std::list<int> ids{9};
        EXPECT_EQ(0, ((*found).*get)(ids).code);
        EXPECT_EQ((std::list<int>{9, 3, 1, 3}), ids);
        EXPECT_EQ(0, ((*found).*get)(ids).code);
        EXPECT_EQ((std::list<int>{9, 3, 1, 3, 3, 1, 3}), ids);

        // An id that names no row: save's failure is returned, the member keeps the list.
        T ghost;
        // The table holds one row, with this id, so an id 1000 higher names none.
        ghost.ID = id + 1000;
        r = (ghost.*save)({7});
        EXPECT_EQ(1, r.code);
        EXPECT_EQ(kUpdateMissing, r.msg);
        std::list<int> kept;
        // get works on the member, not on the database, so the list of the failed save can still
        // be read.
        EXPECT_EQ(0, (ghost.*get)(kept).code);
        EXPECT_EQ(std::list<int>{7}, kept);
        // The failed save must not have touched the row that does exist.
        found = findByID<T>(id);
        ASSERT_TRUE(found);
        EXPECT_EQ(expected, qemtest::columnsOf(*found));
    }};
}

// Builds both method names from the stem: PanelIDs gives savePanelIDs and getPanelIDs. The column
// is passed separately because it does not follow from the stem: GeoIDs of D2_Para_WebFrameDAO is
// stored in CGeomIDs_62.
#define QEM_PAIR(Class, Stem, column) \
    pairCase<Class>(#Class "_" #Stem, column, &Class::save##Stem, &Class::get##Stem)

// One entry per pair and class. D2_CorrugatedTransverseDAO shows why the column is spelled out:
// its two lists have different suffixes, 18 and 45.
std::vector<TableCase> pairCases() {
    return {
        QEM_PAIR(D2_CorrugatedAreaInfoDAO, PanelIDs, "CPanelIDs_52"),
        QEM_PAIR(D2_CorrugatedAreaInfoDAO, GeoIDs, "CGeoIDs_52"),
        QEM_PAIR(D2_CorrugatedTransverseDAO, PanelIDs, "CPanelIDs_18"),
        QEM_PAIR(D2_CorrugatedTransverseDAO, GeoIDs, "CGeoIDs_45"),
        QEM_PAIR(D2_HoriCorrugatedLongitudinalDAO, PanelIDs, "CPanelIDs_18"),
        QEM_PAIR(D2_VerticalCorrugatedLongitudinalDAO, PanelIDs, "CPanelIDs_18"),
        QEM_PAIR(D2_HatchCoamDAO, PanelIDs, "CPanelIDs_43"),
        QEM_PAIR(D2_Para_ContainerDAO, PanelIDs, "CPanelIDs_49"),
        QEM_PAIR(D2_Para_PlaneTransBulkheadDAO, PanelIDs, "CPanelIDs_65"),
        QEM_PAIR(D2_Para_PlaneTransBulkheadDAO, GeoIDs, "CGeoIDs_65"),
        QEM_PAIR(D2_Para_WebFrameDAO, PanelIDs, "CPanelIDs_62"),
        QEM_PAIR(D2_Para_WebFrameDAO, GeoIDs, "CGeomIDs_62"),
        QEM_PAIR(D2_SideFrameDAO, PanelIDs, "CPanelIDs_32"),
    };
}

// A suite name of its own, so that the pair cases are instantiated apart from the finder cases.
class ParametricPairTest : public TableCaseTest {};

// The checks live in the case itself; the body merely lends it the fixture.
TEST_P(ParametricPairTest, WritesOnlyItsOwnColumn) { GetParam().run(*this); }

// Gives names such as Pairs/ParametricPairTest.WritesOnlyItsOwnColumn/D2_SideFrameDAO_PanelIDs.
INSTANTIATE_TEST_SUITE_P(Pairs, ParametricPairTest, ::testing::ValuesIn(pairCases()), caseName);

// ---------------------------------------------------------------------------
// One-attribute finders: every row with the value, whatever its other columns.

template <class T>
TableCase finderCase(const char* label, const char* column, ResultMsg (*find)(int, std::list<T*>&)) {
    // The fixture parameter is unnamed because this case reads through the finders alone, but the
    // signature has to match TableCase::run.
    return {label, [=](ParametricTest&) {
        // Rows 0 and 1 carry 41 and differ in every other column (section,
        // para id, deck); row 2 carries 42.
        std::vector<int> ids;
        // The seeds 1, 2, 3 become the elements 0, 1, 2 of ids.
        for (int seed : {1, 2, 3}) {
            T o;
            fillDistinct(o, seed);
            // Must follow fillDistinct, which would otherwise overwrite it. Seed 3 gets 42, so the
            // search for 41 has a row to leave out.
            setColumn(o, column, seed == 3 ? "42" : "41");
            ResultMsg r = o.save(0);
            ASSERT_EQ(0, r.code) << r.msg;
            ids.push_back(o.ID);
        }

        OwnedList<T> out;
        // Already in the list before the first search, to show that finders append and keep what
        // is there.
        T* kept = new T();
        out.push_back(kept);
        ResultMsg r = find(41, out);
        ASSERT_EQ(0, r.code) << r.msg;
        // The earlier object plus the two rows with 41. It is fatal because the loop below steps
        // past the front.
        ASSERT_EQ(3u, out.size());
        EXPECT_EQ(kept, out.front());
        // A set, as the order of the rows is not what this case checks.
        std::set<int> found;
        for (auto it = std::next(out.begin()); it != out.end(); ++it) {
            found.insert((*it)->ID);
            EXPECT_EQ("41", qemtest::columnOf(**it, column));
        }
        EXPECT_EQ((std::set<int>{ids[0], ids[1]}), found);

        // No match is a success with nothing added.
        r = find(999, out);
        EXPECT_EQ(0, r.code) << r.msg;
        EXPECT_EQ(3u, out.size());

        // A third search into the same list: one row has 42, so the count goes from 3 to 4 and the
        // new object is at the back.
        r = find(42, out);
        EXPECT_EQ(0, r.code) << r.msg;
        ASSERT_EQ(4u, out.size());
        EXPECT_EQ(ids[2], out.back()->ID);
    }};
}

// ParaID becomes FindByParaID; the cast-free member address fits because the finders are static
// and share one signature.
#define QEM_FINDER(Class, Attr, column) finderCase<Class>(#Class "_" #Attr, column, &Class::FindBy##Attr)

// The column again stands beside the attribute, since suffixes differ by class: ParaID is
// CParaID_18 in one table and CParaID_65 in another. D2_HatchCoamDAO has a third finder, by deck.
std::vector<TableCase> finderCases() {
    return {
        QEM_FINDER(D2_Para_DataDAO, SectionID, "CSectionID_52"),
        QEM_FINDER(D2_CorrugatedAreaInfoDAO, ParaID, "CParaID_18"),
        QEM_FINDER(D2_CorrugatedSlotDAO, ParaID, "CParaID_18"),
        QEM_FINDER(D2_CorrugatedTransverseDAO, SectionID, "CSectionID_18"),
        QEM_FINDER(D2_CorrugatedTransverseDAO, ParaID, "CParaID_18"),
        QEM_FINDER(D2_HoriCorrugatedLongitudinalDAO, SectionID, "CSectionID_18"),
        QEM_FINDER(D2_HoriCorrugatedLongitudinalDAO, ParaID, "CParaID_18"),
        QEM_FINDER(D2_VerticalCorrugatedLongitudinalDAO, SectionID, "CSectionID_18"),
        QEM_FINDER(D2_VerticalCorrugatedLongitudinalDAO, ParaID, "CParaID_18"),
        QEM_FINDER(D2_HatchCoamDAO, SectionID, "CSectionID_42"),
        QEM_FINDER(D2_HatchCoamDAO, ParaID, "CParaID_42"),
        QEM_FINDER(D2_HatchCoamDAO, DeckID, "CDeckID_42"),
        QEM_FINDER(D2_Para_BracketDAO, SectionID, "CSectionID_52"),
        QEM_FINDER(D2_Para_BracketDAO, ParaID, "CParaID_52"),
        QEM_FINDER(D2_Para_ContainerDAO, SectionID, "CSectionID_49"),
        QEM_FINDER(D2_Para_ContainerDAO, ParaID, "CParaID_49"),
        QEM_FINDER(D2_Para_DiaphragmDAO, ParaID, "CParaID_56"),
        QEM_FINDER(D2_Para_PlaneTransBulkheadDAO, SectionID, "CSectionID_65"),
        QEM_FINDER(D2_Para_PlaneTransBulkheadDAO, ParaID, "CParaID_65"),
        QEM_FINDER(D2_Para_WebFrameDAO, SectionID, "CSectionID_62"),
        QEM_FINDER(D2_Para_WebFrameDAO, ParaID, "CParaID_62"),
        QEM_FINDER(D2_SideFrameDAO, SectionID, "CSectionID_21"),
        QEM_FINDER(D2_SideFrameDAO, ParaID, "CParaID_21"),
    };
}

// Keeps the finder cases in a suite separate from the pairs.
class ParametricFinderTest : public TableCaseTest {};

// Hands the fixture to the case, as the pair test does.
TEST_P(ParametricFinderTest, FindsEveryRowWithTheValue) { GetParam().run(*this); }

INSTANTIATE_TEST_SUITE_P(Finders, ParametricFinderTest, ::testing::ValuesIn(finderCases()), caseName);

// Without an order clause rows come in the order stored, not by slot index.
TEST_F(ParametricTest, SlotsComeInStoredOrderNotByIndex) {
    // The stored order 3, 1, 2 is neither rising nor falling, so sorting by index in either
    // direction would be noticed.
    for (int index : {3, 1, 2}) {
        D2_CorrugatedSlotDAO s;
        // Shared by the three slots, so that one search returns them together.
        s.paraID = 5;
        s.index = index;
        ASSERT_EQ(0, s.save(0).code);
    }
    OwnedList<D2_CorrugatedSlotDAO> out;
    ASSERT_EQ(0, D2_CorrugatedSlotDAO::FindByParaID(5, out).code);
    std::vector<int> order;
    for (auto* s : out) order.push_back(s->index);
    EXPECT_EQ((std::vector<int>{3, 1, 2}), order);
}

// Deleting the parametric header leaves the components with its para id, and back.
TEST_F(ParametricTest, DeletesDoNotCascadeOverTheParaID) {
    D2_Para_DataDAO header;
    // The number 12 is the one link between the header and the two components.
    header.paraID = 12;
    ASSERT_EQ(0, header.save(0).code);
    D2_CorrugatedTransverseDAO transverse;
    transverse.paraID = 12;
    ASSERT_EQ(0, transverse.save(0).code);
    D2_Para_WebFrameDAO frame;
    frame.paraID = 12;
    ASSERT_EQ(0, frame.save(0).code);
    // Noted before the deletion, so the last check does not depend on what delself does to the
    // object.
    const int headerID = header.ID;

    ASSERT_EQ(0, header.delself(0).code);
    OwnedList<D2_CorrugatedTransverseDAO> transverses;
    ASSERT_EQ(0, D2_CorrugatedTransverseDAO::FindByParaID(12, transverses).code);
    // The component is still found under the para id of the deleted header.
    EXPECT_EQ(1u, transverses.size());

    // The first header is gone, so the opposite direction needs a new one: deleting a component
    // must leave it in place.
    D2_Para_DataDAO again;
    again.paraID = 12;
    ASSERT_EQ(0, again.save(0).code);
    ASSERT_EQ(0, frame.delself(0).code);
    EXPECT_TRUE(findByID<D2_Para_DataDAO>(again.ID));
    // Confirms that the header was really deleted, without which the earlier checks would mean
    // little.
    EXPECT_FALSE(findByID<D2_Para_DataDAO>(headerID));
}

// ---------------------------------------------------------------------------
// Wide tables: every member stored under its own column, of its own type, and
// read back exactly; texts that look like numbers stay texts.

struct ExpectedColumns {
    // What one column must hold, both as SQLite stores it and as the library hands it back in text
    // form.
    struct Value {
        int sqliteType;
        std::string text;   // as the mapper writes it
        sqlite3_int64 i = 0;
        double d = 0.0;
    };
    // Keyed by column name, so naming a column twice leaves one entry; the size checks in the two
    // wide tests rely on this.
    std::map<std::string, Value> byColumn;

    // The overload chosen fixes the storage class expected: int for INTEGER, double for FLOAT and
    // std::string for TEXT.
    void add(const char* column, int v) { byColumn[column] = {SQLITE_INTEGER, StringHelper::int2String(v), v, 0.0}; }
    void add(const char* column, double v) { byColumn[column] = {SQLITE_FLOAT, StringHelper::doubleTostring(v), 0, v}; }
    void add(const char* column, const std::string& v) { byColumn[column] = {SQLITE_TEXT, v, 0, 0.0}; }

    // Compares twice: first the raw row of the file, then the record read back through the
    // library. The record must be saved and committed beforehand.
    template <class T>
    void check(const T& stored, ParametricTest& t) {
        RawRow row = t.raw(stored);
        // The extra column is id, which is not among the recorded members.
        EXPECT_EQ(byColumn.size() + 1, row.size()) << "the table holds other columns than its members";
        for (const auto& [column, v] : byColumn) {
            SCOPED_TRACE(column);
            ASSERT_TRUE(row.count(column));
            const RawValue& got = row[column];
            EXPECT_EQ(v.sqliteType, got.type);
            // Real values are compared for exact equality, as SQLite keeps a REAL as an 8-byte
            // float and a double must come back bit for bit.
            if (v.sqliteType == SQLITE_INTEGER) EXPECT_EQ(v.i, got.i);
            else if (v.sqliteType == SQLITE_FLOAT) EXPECT_EQ(v.d, got.d);
            else EXPECT_EQ(v.text, got.s);
        }
        auto found = findByID<T>(stored.ID);
        ASSERT_TRUE(found);
        qemtest::ColumnValues texts = qemtest::columnsOf(*found);
        // No extra one here, since columnsOf leaves the id out.
        EXPECT_EQ(byColumn.size(), texts.size());
        for (const auto& [column, text] : texts) EXPECT_EQ(byColumn[column].text, text) << column;
    }
};

// Sets a member and records what its column must hold.
auto setter(ExpectedColumns& e) {
    // The returned lambda refers to e, so e must outlive it. It sets the member and notes the
    // expectation in one step, which keeps the two from drifting apart.
    return [&e](auto& member, const char* column, auto value) {
        // Converts to the member's type first, so the member and not the literal decides the
        // overload of add: "007" becomes a std::string.
        std::decay_t<decltype(member)> v = value;
        member = v;
        e.add(column, v);
    };
}

// The values differ from one another, so two swapped columns of one type would show. They include
// the limits of int, the smallest positive double 5e-324 and texts such as "007" and "3.10", which
// a numeric column would shorten. The lower int limit is written as a subtraction because
// 2147483648 does not fit an int literal.
TEST_F(ParametricTest, WebFrameRoundTripsAllColumnsUnderTheirNames) {
    D2_Para_WebFrameDAO o;
    ExpectedColumns e;
    auto set = setter(e);
    set(o.geomIDs, "CGeomIDs_62", "007");
    set(o.h1, "CH1_62", 0.1);
    set(o.h10, "CH10_62", -1e300);
    set(o.h11, "CH11_62", 5e-324);
    set(o.h12, "CH12_62", 123456789.123456789);
    set(o.h2, "CH2_62", 5.1000000005);
    set(o.h3, "CH3_62", -7.3e-5);
    set(o.h4, "CH4_62", 7.1000000007);
    set(o.h5, "CH5_62", -9.3e-5);
    set(o.h6, "CH6_62", 9.1000000009);
    set(o.h7, "CH7_62", -11.3e-5);
    set(o.h8, "CH8_62", 11.1000000011);
    set(o.h9, "CH9_62", -13.3e-5);
    set(o.panelIDs, "CPanelIDs_62", "1e3");
    set(o.paraID, "CParaID_62", 2147483647);
    set(o.r1, "CR1_62", 15.1000000015);
    set(o.r10, "CR10_62", -17.3e-5);
    set(o.r11, "CR11_62", 17.1000000017);
    set(o.r12, "CR12_62", -19.3e-5);
    set(o.r2, "CR2_62", 19.1000000019);
    set(o.r3, "CR3_62", -21.3e-5);
    set(o.r4, "CR4_62", 21.1000000021);
    set(o.r5, "CR5_62", -23.3e-5);
    set(o.r6, "CR6_62", 23.1000000023);
    set(o.r7, "CR7_62", -25.3e-5);
    set(o.r8, "CR8_62", 25.1000000025);
    set(o.r9, "CR9_62", -27.3e-5);
    set(o.sectionID, "CSectionID_62", -2147483647 - 1);
    set(o.selectedGeomIDs, "CSelectedGeomIDs_62", "3.10");
    set(o.selectedtype1, "CSelectedtype1_62", " 12 ");
    set(o.type1, "CType1_62", -31031);
    set(o.type2, "CType2_62", 32032);
    // Guards the list above: a column named twice would leave 31 entries. The raw row must then
    // have 33 columns, with id.
    ASSERT_EQ(32u, e.byColumn.size());
    ASSERT_EQ(0, o.save(0).code);
    e.check(o, *this);
}

// Column suffixes vary within this table, so names cannot be derived from the members. The texts
// add a quote character, non-ASCII letters, "NaN", "0x1F" and "-0", to try both the escaping and
// any reading as a number.
TEST_F(ParametricTest, SideFrameRoundTripsAllColumnsUnderTheirNames) {
    D2_SideFrameDAO o;
    ExpectedColumns e;
    auto set = setter(e);
    set(o.b1, "CB1_21", 0.1);
    set(o.b1Type, "CB1Type_21", 2147483647);
    set(o.b2, "CB2_21", -1e300);
    set(o.b2Type, "CB2Type_21", -2147483647 - 1);
    set(o.b3, "CB3_21", 5e-324);
    set(o.framePlateID, "CFramePlateID_36", "007");
    set(o.h1, "CH1_21", 123456789.123456789);
    set(o.h2, "CH2_21", 7.1000000007);
    set(o.hl, "CHl_21", -9.3e-5);
    set(o.hopperFrameIDs, "CHopperFrameIDs_36", "1e3");
    set(o.hopperIDs, "CHopperIDs_36", "3.10");
    set(o.hopperselGeomIDs, "CHopperselGeomIDs_32", " 12 ");
    set(o.hopperselType, "CHopperselType_32", -13013);
    set(o.hu, "CHu_21", 13.1000000013);
    set(o.lowerBraketFrameH1, "CLowerBraketFrameH1_23", -15.3e-5);
    set(o.lowerBraketFrameH2, "CLowerBraketFrameH2_23", 15.1000000015);
    set(o.lowerBraketFrameID1, "CLowerBraketFrameID1_23", 17017);
    set(o.lowerBraketFrameID2, "CLowerBraketFrameID2_23", 18018);
    set(o.lowerBraketMaterialID, "CLowerBraketMaterialID_21", -19019);
    set(o.lowerBraketPlateID, "CLowerBraketPlateID_36", "-0");
    set(o.lowerBraketT, "CLowerBraketT_21", -21.3e-5);
    set(o.lowerCrossX, "CLowerCrossX_36", 21.1000000021);
    set(o.lowerCrossY, "CLowerCrossY_36", -23.3e-5);
    set(o.lowerFrameIDs, "CLowerFrameIDs_36", "0x1F");
    set(o.outshellGeomIDs, "COutshellGeomIDs_32", "1,2,3");
    set(o.outshellselType, "COutshellselType_32", 26026);
    set(o.panelIDs, "CPanelIDs_32", "肋板 A");
    set(o.paraID, "CParaID_21", -28028);
    set(o.plate1MaterialID, "CPlate1MaterialID_21", 29029);
    set(o.plate1Offset, "CPlate1Offset_21", 29.1000000029);
    set(o.plate1t, "CPlate1t_21", -31.3e-5);
    set(o.plate1w, "CPlate1w_21", 31.1000000031);
    set(o.plate2MaterialID, "CPlate2MaterialID_21", 33033);
    set(o.plate2Offset, "CPlate2Offset_21", 33.1000000033);
    set(o.plate2t, "CPlate2t_21", -35.3e-5);
    set(o.plate2w, "CPlate2w_21", 35.1000000035);
    set(o.plate3MaterialID, "CPlate3MaterialID_21", -37037);
    set(o.plate3Offset, "CPlate3Offset_21", 37.1000000037);
    set(o.plate3t, "CPlate3t_21", -39.3e-5);
    set(o.plate3w, "CPlate3w_21", 39.1000000039);
    set(o.sectionID, "CSectionID_21", 41041);
    set(o.shellID, "CShellID_36", "+5");
    set(o.slopingFrameIDs, "CSlopingFrameIDs_36", "0.50");
    set(o.slopingIDs, "CSlopingIDs_36", "NaN");
    set(o.slopingselGeomIDs, "CSlopingselGeomIDs_32", "'quoted'");
    set(o.slopingselType, "CSlopingselType_32", -46046);
    set(o.t1, "CT1_21", -47.3e-5);
    set(o.t1MaterialID, "CT1MaterialID_21", 48048);
    set(o.t2, "CT2_21", -49.3e-5);
    set(o.t2MaterialID, "CT2MaterialID_21", 50050);
    set(o.t3, "CT3_21", -51.3e-5);
    set(o.t3MaterialID, "CT3MaterialID_21", -52052);
    set(o.tBAfterCount, "CTBAfterCount_21", 53053);
    set(o.tBPreCount, "CTBPreCount_21", 54054);
    set(o.upperBraketFrameH1, "CUpperBraketFrameH1_21", -55.3e-5);
    set(o.upperBraketFrameH2, "CUpperBraketFrameH2_23", 55.1000000055);
    set(o.upperBraketFrameID1, "CUpperBraketFrameID1_21", 57057);
    set(o.upperBraketFrameID2, "CUpperBraketFrameID2_23", -58058);
    set(o.upperBraketMaterialID, "CUpperBraketMaterialID_21", 59059);
    set(o.upperBraketPlateID, "CUpperBraketPlateID_36", "12abc");
    set(o.upperBraketT, "CUpperBraketT_21", -61.3e-5);
    set(o.upperCrossX, "CUpperCrossX_36", 61.1000000061);
    set(o.upperCrossY, "CUpperCrossY_36", -63.3e-5);
    set(o.upperFrameIDs, "CUpperFrameIDs_36", "-00042");
    // Checked before the save, so a slip in the list is reported as such and not as a storage
    // error.
    ASSERT_EQ(64u, e.byColumn.size());
    ASSERT_EQ(0, o.save(0).code);
    e.check(o, *this);
}

// Texts of the narrower tables that read as numbers, or nearly, come back verbatim.
TEST_F(ParametricTest, NumericLookingTextsComeBackVerbatim) {
    // The 3.0 for h1 is a whole number in a real column, and check still expects it as FLOAT. The
    // leading zeros of "0012" and the blanks of "  -3 " must survive.
    D2_Para_ContainerDAO c;
    ExpectedColumns ec;
    auto setC = setter(ec);
    setC(c.b1, "CB1_49", 0.1);
    setC(c.btop, "CBtop_49", -2.5);
    setC(c.containerNumber, "CContainerNumber_49", "0012");
    setC(c.h1, "CH1_49", 3.0);
    setC(c.h2, "CH2_49", 1e-3);
    setC(c.panelIDs, "CPanelIDs_49", "4,5");
    setC(c.paraID, "CParaID_49", 8);
    setC(c.sectionID, "CSectionID_49", 2);
    setC(c.y, "CY_51", "1.50,2.0");
    setC(c.z, "CZ_51", "  -3 ");
    ASSERT_EQ(0, c.save(0).code);
    ec.check(c, *this);

    D2_Para_PlaneTransBulkheadDAO b;
    // A separate record of expectations, since the two tables have different columns. The empty
    // geoIDs must be stored as an empty text and not as NULL.
    ExpectedColumns eb;
    auto setB = setter(eb);
    setB(b.geoIDs, "CGeoIDs_65", "");
    setB(b.index, "CIndex_65", -1);
    setB(b.panelIDs, "CPanelIDs_65", "7");
    setB(b.paraID, "CParaID_65", 9);
    setB(b.sectionID, "CSectionID_65", 3);
    setB(b.xs, "CXs_65", "1E2");
    setB(b.ys, "CYs_65", "0.10;0.20");
    ASSERT_EQ(0, b.save(0).code);
    eb.check(b, *this);
}

// A record saved right after construction stores zero and empty texts only;
// none of these classes stores a name.
TEST_F(ParametricTest, FreshRecordsStoreZerosAndNoName) {
    // Goes by class name through the registry, so one loop covers the thirteen classes without
    // templates.
    for (const char* className :
         {"D2_Para_DataDAO", "D2_CorrugatedAreaInfoDAO", "D2_CorrugatedSlotDAO", "D2_CorrugatedTransverseDAO",
          "D2_HoriCorrugatedLongitudinalDAO", "D2_VerticalCorrugatedLongitudinalDAO", "D2_HatchCoamDAO",
          "D2_Para_BracketDAO", "D2_Para_ContainerDAO", "D2_Para_DiaphragmDAO", "D2_Para_PlaneTransBulkheadDAO",
          "D2_Para_WebFrameDAO", "D2_SideFrameDAO"}) {
        SCOPED_TRACE(className);
        const RecordInfo* info = RecordRegistry::find(className);
        // Fatal, as the lines below use the entry; a null here means that the name is not
        // registered.
        ASSERT_NE(nullptr, info);
        std::unique_ptr<DAO> o(info->create());
        // The object does have a name in memory, which makes its absence from the table worth
        // checking.
        EXPECT_EQ("new DAO", o->name);
        ASSERT_EQ(0, o->save(0).code);
        RawRow row = readRawRow(workFile, info->tableName, o->ID);
        // One more for the id, as in ExpectedColumns::check.
        EXPECT_EQ(info->columns.size() + 1, row.size());
        for (const auto& [column, v] : row) {
            // The id is assigned on insert and is not zero.
            if (column == "id") continue;
            SCOPED_TRACE(column);
            // rfind with position 0 returns 0 exactly when the column starts with "CName_", so
            // this rejects a stored name.
            EXPECT_NE(0u, column.rfind("CName_", 0));
            EXPECT_NE(SQLITE_NULL, v.type);
            // Integers need no branch of their own: SQLite's conversion to double, kept in d,
            // gives 0.0 for them too.
            if (v.type == SQLITE_TEXT) EXPECT_EQ("", v.s);
            else EXPECT_EQ(0.0, v.d);
        }
    }
}

}  // namespace

// Condition lists and order clauses: valid forms select the right rows in the
// right order; hostile forms are refused and change nothing.
#include "ServiceFixture.h"

#include <optional>

using namespace qemtest;

namespace {

const char* const kItems = "T_FxItem_1";

class QueryTest : public ServiceFixtureTest {
protected:
    void SetUp() override {
        ServiceFixtureTest::SetUp();
        work = std::make_unique<OpenFile>(service, workPath);
        ASSERT_TRUE(*work) << work->result.msg;
        // Ids follow from the order of insertion, and the expected lists in the tests refer to
        // them. Equal counts and weights are there to test ties, and the capital in "Alphabet"
        // tells apart comparisons that respect letter case from those that do not.
        struct { const char *count, *name, *weight, *note; } rows[] = {
            {"3", "beta", "1.5", "x"},      // id 1
            {"1", "alpha", "2.5", "y"},     // id 2
            {"3", "alpha", "0.5", "it's"},  // id 3
            {"2", "gamma", "2.5", "x"},     // id 4
            {"1", "Alphabet", "9", ""},     // id 5
        };
        for (const auto& r : rows) {
            ResultMsg res = work->idm->addITableData(
                makeRow(kItems, {{"CCount_1", 1, r.count}, {"CName_1", 2, r.name}, {"CWeight_1", 3, r.weight},
                                 {"CNote_1", 2, r.note}}),
                1);
            ASSERT_EQ(res.code, 0) << res.msg;
        }
        // Pins the ids 1 to 5 that the tests rely on, and leaves no pending writes, which the test
        // of the hostile forms checks for.
        ASSERT_EQ(work->session->commit().msg, "1;2;3;4;5");
    }

    std::unique_ptr<OpenFile> work;
};

struct Order {
    std::string order, column;
};

struct ValidCase {
    const char* what;
    std::list<IQueryCondition> conds;
    // Without a value the query gets a null order clause, and rows must come in id order.
    std::optional<Order> order;
    std::vector<int> ids;
};

TEST_F(QueryTest, ValidFormsSelectTheRightRowsInOrder) {
    // "AND binds before OR" gives 1 for beta and 5 for count 1 with weight above 5; grouping from
    // the left would give only 5. LIKE ignores the case of ASCII letters, so 'alpha%' also finds
    // "Alphabet". Sorting does not: capitals come first, so ordering by count and name puts id 5
    // before id 2. In descending order by weight, rows 2 and 4 tie at 2.5 and still come in
    // ascending id order.
    const std::vector<ValidCase> cases = {
        {"no condition: id order", {}, std::nullopt, {1, 2, 3, 4, 5}},
        {"'  =  ' with its blanks", {cond("CCount_1", "  =  ", "3")}, std::nullopt, {1, 3}},
        {"' like ' with a quoted value", {cond("CName_1", " like ", "'alpha%'")}, std::nullopt, {2, 3, 5}},
        {"'  like  ' matches one character", {cond("CName_1", "  like  ", "'_eta'")}, std::nullopt, {1}},
        {"two-blank connector after the last", {cond("CCount_1", " = ", "1", "  ")}, std::nullopt, {2, 5}},
        {"and", {cond("CCount_1", " = ", "3", " and "), cond("CName_1", " = ", "'alpha'")}, std::nullopt, {3}},
        {"or", {cond("CCount_1", " = ", "2", " or "), cond("CName_1", " = ", "'beta'")}, std::nullopt, {1, 4}},
        {"AND binds before OR",
         {cond("CName_1", " = ", "'beta'", " or "), cond("CCount_1", " = ", "1", " and "),
          cond("CWeight_1", " > ", "5")},
         std::nullopt,
         {1, 5}},
        {"doubled quote inside a text", {cond("CNote_1", " = ", "'it''s'")}, std::nullopt, {3}},
        {"empty text", {cond("CNote_1", " = ", "''")}, std::nullopt, {5}},
        {"real comparison", {cond("CWeight_1", " >= ", "2.5")}, std::nullopt, {2, 4, 5}},
        {"negative and exponent numbers", {cond("CWeight_1", " > ", "-1e-3", " and "), cond("CCount_1", "<", "+2")},
         std::nullopt, {2, 5}},
        {"<> and != alike", {cond("CNote_1", "<>", "'x'", " AND "), cond("CCount_1", "!=", "3")}, std::nullopt,
         {2, 5}},
        {"on id", {cond("id", " > ", "3")}, std::nullopt, {4, 5}},
        {"quoted number against an integer column", {cond("CCount_1", " = ", "'2'")}, std::nullopt, {4}},
        {"two-column ascending order", {}, Order{"ASC", "CCount_1,CName_1"}, {5, 2, 4, 3, 1}},
        {"default ' ASC ' with blanks around names", {}, Order{" ASC ", " CCount_1 , CWeight_1"}, {2, 5, 4, 3, 1}},
        {"descending, ties by id", {}, Order{" desc ", "CWeight_1"}, {5, 2, 4, 1, 3}},
        {"condition and order", {cond("CCount_1", " <= ", "2")}, Order{"ASC", "CName_1"}, {5, 2, 4}},
        {"no match", {cond("CName_1", " = ", "'delta'")}, std::nullopt, {}},
    };
    for (const ValidCase& c : cases) {
        IOrderClause clause;
        if (c.order) clause.order = c.order->order, clause.column = c.order->column;
        std::list<ITableData> rows;
        ResultMsg r = work->idm->getITableData(kItems, c.conds, rows, c.order ? &clause : nullptr);
        EXPECT_EQ(r.code, 0) << c.what << ": " << r.msg;
        EXPECT_EQ(rowIds(rows), c.ids) << c.what;

        std::vector<int> streamed;
        // The streaming call must give the same rows in the same order as the list, so each case
        // is run through both.
        r = work->idm->forEachITableData(kItems, c.conds, c.order ? &clause : nullptr, [&](const ITableData& row) {
            streamed.push_back(std::stoi(getColumnValue(row, "id")));
        });
        EXPECT_EQ(r.code, 0) << c.what;
        EXPECT_EQ(streamed, c.ids) << c.what << " (streamed)";
    }
}

// forEachRowViewWhereEqual() takes the column and a number directly, where a condition needs the
// number written as text. Both ways must select the same rows, run the same SQL and fail alike.
TEST_F(QueryTest, EqualitySelectionIsTheConditionWithoutItsTexts) {
    struct Case {
        const char* column;
        long long value;
    };
    // The id 9 and the count 7 match no row, so empty results are compared too; the count values 3
    // and 1 match two rows each.
    const Case cases[] = {{"id", 3}, {"id", 9}, {"CCount_1", 3}, {"CCount_1", 1}, {"CCount_1", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + std::to_string(c.value));
        std::vector<int> viaCondition, viaEqual;
        ASSERT_EQ(work->idm->forEachRowView(kItems, {cond(c.column, " = ", std::to_string(c.value))}, nullptr,
                                            [&](const HBRRowView& row) {
                                                // Column 0 of a row view is id.
                                                viaCondition.push_back(static_cast<int>(row.integer(0)));
                                            })
                      .code,
                  0);
        // Must be saved before the next query, which replaces the session's last SQL.
        const std::string conditionSql = work->session->getLastSQL();
        ASSERT_EQ(work->idm->forEachRowViewWhereEqual(kItems, c.column, c.value, [&](const HBRRowView& row) {
                      viaEqual.push_back(static_cast<int>(row.integer(0)));
                  }).code,
                  0);
        EXPECT_EQ(viaEqual, viaCondition);
        EXPECT_EQ(work->session->getLastSQL(), conditionSql);
    }
    // A column the table lacks is refused as the condition would be.
    std::list<ITableData> rows;
    ResultMsg expected = work->idm->getITableData(kItems, {cond("CNone_1", " = ", "1")}, rows, nullptr);
    ResultMsg r = work->idm->forEachRowViewWhereEqual(kItems, "CNone_1", 1, [](const HBRRowView&) {});
    EXPECT_EQ(r.code, expected.code);
    // Code and message are both compared, so a caller can switch between the two calls without
    // handling errors differently.
    EXPECT_EQ(r.msg, expected.msg);
}

TEST_F(QueryTest, LikeFollowsSQLiteOnTheBoundText) {
    // The pattern is data: a quote or a keyword inside it matches literally.
    ASSERT_EQ(work->idm->addITableData(makeRow(kItems, {{"CName_1", 2, "o'neil OR 1=1"}}), 1).code, 0);
    std::list<ITableData> rows;
    // The doubled quote in the condition stands for one quote in the pattern, so the pattern is
    // O'NEIL% and matches "o'neil OR 1=1" regardless of letter case.
    ASSERT_EQ(work->idm->getITableData(kItems, {cond("CName_1", " like ", "'O''NEIL%'")}, rows, nullptr).code, 0);
    EXPECT_EQ(rowIds(rows), std::vector<int>{6});
    rows.clear();
    ASSERT_EQ(work->idm->getITableData(kItems, {cond("CName_1", " LIKE ", "'%1=1'")}, rows, nullptr).code, 0);
    EXPECT_EQ(rowIds(rows), std::vector<int>{6});
}

struct HostileCase {
    const char* what;
    std::list<IQueryCondition> conds;
    std::optional<Order> order;
    // Only the cases about table names set this; the others run against a table that exists, so
    // the refusal must come from their condition or order.
    std::string table = kItems;
};

TEST_F(QueryTest, HostileFormsAreRefusedAndChangeNothing) {
    // Many of these would be valid SQL if pasted into a statement, so SQLite could not be relied
    // on to reject them: it would accept ccount_1, == and glob, for instance. The service's own
    // checks have to refuse them. A blank connector is refused only between two conditions; after
    // the last one it is a valid form.
    const std::vector<HostileCase> cases = {
        {"quote breaking out of a text", {cond("CName_1", " = ", "'a' or '1'='1'")}, std::nullopt},
        {"statement in a value", {cond("CCount_1", " = ", "1; DROP TABLE T_FxItem_1")}, std::nullopt},
        {"expression in a value", {cond("CCount_1", " = ", "1 or 1=1")}, std::nullopt},
        {"bare word value", {cond("CName_1", " = ", "alpha")}, std::nullopt},
        {"empty value", {cond("CCount_1", " = ", "")}, std::nullopt},
        {"unterminated text", {cond("CName_1", " = ", "'alpha")}, std::nullopt},
        {"hex number", {cond("CCount_1", " = ", "0x10")}, std::nullopt},
        {"sub-select value", {cond("CCount_1", " = ", "(SELECT 1)")}, std::nullopt},
        {"empty column (failed lookup)", {cond("", " = ", "1")}, std::nullopt},
        {"unknown column", {cond("CUnknown_1", " = ", "1")}, std::nullopt},
        {"column of another table", {cond("CItemID_2", " = ", "1")}, std::nullopt},
        {"column in other letter case", {cond("ccount_1", " = ", "1")}, std::nullopt},
        {"SQL in a column", {cond("CCount_1 = 1 or CCount_1", " = ", "1")}, std::nullopt},
        {"statement in a column", {cond("id; DROP TABLE T_FxItem_1; --", " = ", "1")}, std::nullopt},
        {"operator ==", {cond("CCount_1", " == ", "1")}, std::nullopt},
        {"operator in", {cond("CCount_1", " in ", "(1, 2)")}, std::nullopt},
        {"operator with SQL", {cond("CCount_1", " = 1 or CCount_1 = ", "1")}, std::nullopt},
        {"empty operator", {cond("CCount_1", "", "1")}, std::nullopt},
        {"operator glob", {cond("CName_1", " glob ", "'a*'")}, std::nullopt},
        {"odd connector", {cond("CCount_1", " = ", "1", " xor "), cond("CCount_1", " = ", "3")}, std::nullopt},
        {"missing connector", {cond("CCount_1", " = ", "1"), cond("CCount_1", " = ", "3")}, std::nullopt},
        {"blank connector between two", {cond("CCount_1", " = ", "1", "  "), cond("CCount_1", " = ", "3")},
         std::nullopt},
        {"connector after the last", {cond("CCount_1", " = ", "1", " and ")}, std::nullopt},
        {"SQL in a connector",
         {cond("CCount_1", " = ", "1", " or 1=1 or "), cond("CCount_1", " = ", "3")},
         std::nullopt},
        {"order column with a statement", {}, Order{"ASC", "CCount_1; DROP TABLE T_FxItem_1"}},
        {"direction inside the column list", {}, Order{"ASC", "CCount_1 DESC"}},
        {"sub-select as order column", {}, Order{"ASC", "(SELECT 1)"}},
        {"unknown order column", {}, Order{"ASC", "CCount_1,CNope_1"}},
        {"empty order column list", {}, Order{"ASC", ""}},
        {"empty piece in the order list", {}, Order{"ASC", "CCount_1,,CName_1"}},
        {"order text with SQL", {}, Order{"ASC; DROP TABLE T_FxItem_1", "CCount_1"}},
        {"empty order text", {}, Order{"", "CCount_1"}},
        {"order text RANDOM", {}, Order{"RANDOM()", "CCount_1"}},
        {"table name with a statement", {}, std::nullopt, "T_FxItem_1; DROP TABLE T_FxPart_2"},
        {"unknown table", {}, std::nullopt, "T_Nope_1"},
        {"service table", {}, std::nullopt, "HBR_Identity"},
        {"SQLite's own table", {}, std::nullopt, "sqlite_master"},
    };
    const std::string before = dumpTable(*work->idm, kItems);
    // Guards the comparison at the end: if the dump were empty, two equal dumps would prove
    // nothing.
    ASSERT_NE(before.find("beta"), std::string::npos);
    for (const HostileCase& c : cases) {
        IOrderClause clause;
        if (c.order) clause.order = c.order->order, clause.column = c.order->column;
        std::list<ITableData> rows;
        ResultMsg r = work->idm->getITableData(c.table, c.conds, rows, c.order ? &clause : nullptr);
        EXPECT_NE(r.code, 0) << c.what;
        EXPECT_NE(r.code, 1) << c.what;
        EXPECT_FALSE(r.msg.empty()) << c.what;
        EXPECT_TRUE(rows.empty()) << c.what;
        // A refusal must come before the first row is delivered, since rows already passed to a
        // callback cannot be taken back.
        int calls = 0;
        r = work->idm->forEachITableData(c.table, c.conds, c.order ? &clause : nullptr,
                                         [&calls](const ITableData&) { ++calls; });
        EXPECT_NE(r.code, 0) << c.what << " (streamed)";
        EXPECT_EQ(calls, 0) << c.what;
        // Delete and update take no order clause, and an empty condition list is a different
        // matter with a test of its own, so only the cases that consist of conditions are tried
        // here.
        if (!c.order && !c.conds.empty()) {
            EXPECT_NE(work->idm->deleteITableDataByCondition(c.table, c.conds).code, 0) << c.what;
            // The row itself is a valid change to an existing column, which leaves the condition
            // as the only reason to refuse.
            ITableData row = makeRow(c.table, {{"CNote_1", 2, "changed"}});
            EXPECT_NE(work->idm->updateITableData(row, c.conds).code, 0) << c.what;
        }
        // Checked after each case, so that a write is blamed on the form that caused it and not on
        // a later one.
        EXPECT_FALSE(work->session->hasPendingWrites()) << c.what;
    }
    EXPECT_EQ(dumpTable(*work->idm, kItems), before);
    EXPECT_EQ(dumpTable(*work->idm, "T_FxPart_2"), "");
}

TEST_F(QueryTest, DeleteByConditionNeedsACondition) {
    // An empty list selects every row when reading, but deleting with it is refused, so a caller
    // whose conditions got lost does not empty the table.
    ResultMsg r = work->idm->deleteITableDataByCondition(kItems, {});
    EXPECT_EQ(r.code, kCodeRefused);
    EXPECT_EQ(rowIds([&] {
                  std::list<ITableData> rows;
                  // EXPECT is used because ASSERT returns without a value on failure, which a
                  // lambda that returns the rows does not allow.
                  EXPECT_EQ(0, work->idm->getITableData(kItems, {}, rows, nullptr).code);
                  return rows;
              }()),
              (std::vector<int>{1, 2, 3, 4, 5}));

    r = work->idm->deleteITableDataByCondition(kItems, {cond("CName_1", " like ", "'alpha%'")});
    EXPECT_EQ(r.code, 0) << r.msg;
    std::list<ITableData> rows;
    EXPECT_EQ(0, work->idm->getITableData(kItems, {}, rows, nullptr).code);
    // The pattern matches ids 2, 3 and 5, the last one through its capital letter, so beta and
    // gamma remain.
    EXPECT_EQ(rowIds(rows), (std::vector<int>{1, 4}));
}

}  // namespace

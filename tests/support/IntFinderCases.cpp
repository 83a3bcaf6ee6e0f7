/*
 * Tests a finder against records it saves itself: it writes rows through saveRecord, calls the
 * case's find and compares ids, counts and result codes. Both checks need a current work database
 * when they start, and the second leaves it closed.
 */
#include "IntFinderCases.h"

#include "HarboraNew.h"
#include "Record.h"

#include <map>

namespace qemtest {

void expectSelectsOwnColumnOnly(const IntFinderCase& c) {
    const RecordInfo* info = RecordRegistry::find(c.className);
    ASSERT_NE(nullptr, info) << c.className;
    std::map<std::string, std::string> sevens;
    for (const ColumnInfo& col : info->columns)
        if (col.type == 1) sevens[col.name] = "7";
    // Without this check a misspelt column would be ignored by recordWith, and the third row would
    // silently hold no 8.
    ASSERT_EQ(1u, sevens.count(c.column)) << c.column << " is no integer column of " << c.className;
    std::map<std::string, std::string> eight = sevens;
    eight[c.column] = "8";
    const int a = saveRecord(c.className, sevens);
    const int b = saveRecord(c.className, sevens);
    const int other = saveRecord(c.className, eight);

    FinderResult seven = c.find(7);
    EXPECT_EQ(0, seven.result.code) << seven.result.msg;
    EXPECT_EQ((std::set<int>{a, b}), seven.ids);
    // The set of ids hides duplicates, so the count is what catches a row returned twice.
    EXPECT_EQ(2u, seven.count);

    FinderResult eights = c.find(8);
    EXPECT_EQ((std::set<int>{other}), eights.ids);

    FinderResult none = c.find(-7);
    EXPECT_EQ(0, none.result.code) << none.result.msg;
    EXPECT_EQ(0u, none.count);
}

void expectFailsWithoutWorkDatabase(const IntFinderCase& c) {
    // A matching row exists, so finding nothing below is due to the closed database and not to an
    // empty table.
    saveRecord(c.className, {{c.column, "7"}});
    ASSERT_EQ(0, HarboraNew::setCurrentWorkDB("", 1).code);
    FinderResult f = c.find(7);
    EXPECT_EQ(1, f.result.code);
    EXPECT_EQ(0u, f.count);
}

}  // namespace qemtest

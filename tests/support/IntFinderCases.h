// Table-driven checks of the record classes' integer one-attribute finders
// (FindByPanelID, FindByTankID, ...), run in a WorkDBTest:
//
//   const qemtest::IntFinderCase kFinders[] = {
//       QEMTEST_INT_FINDER(D2_LongPlateDAO, FindByPanelID, "CPanelID_27"),
//   };
//   QEMTEST_INT_FINDER_SUITE(MyFindersTest, Members, kFinders);
#pragma once

#include "RecordTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <ostream>
#include <set>
#include <string>

namespace qemtest {

// What a finder found: its result and the ids of the objects, each checked
// to be of the finder's class.
struct FinderResult {
    ResultMsg result;
    std::set<int> ids;
    size_t count = 0;
};

struct IntFinderCase {
    const char* className;
    const char* finder;
    const char* column;  // the column the finder must select on
    std::function<FinderResult(int)> find;
};

inline void PrintTo(const IntFinderCase& c, std::ostream* os) { *os << c.className << "::" << c.finder; }

// A gtest name for the case: "Class_Finder".
inline std::string finderCaseName(const ::testing::TestParamInfo<IntFinderCase>& p) {
    return std::string(p.param.className) + "_" + p.param.finder;
}

// What `Finder` put into `items` (which it must not have held before).
template <class T>
FinderResult finderResult(const char* className, ResultMsg result, const std::list<T*>& items) {
    FinderResult f;
    f.result = result;
    for (T* o : items) {
        EXPECT_EQ(className, o->GetDAOClassName());
        f.ids.insert(o->ID);
    }
    f.count = items.size();
    return f;
}

#define QEMTEST_INT_FINDER(Class, Finder, Column)                                        \
    qemtest::IntFinderCase {                                                             \
        #Class, #Finder, Column, [](int value) {                                         \
            OwnedList<Class> out;                                               \
            return qemtest::finderResult(#Class, Class::Finder(value, out), out); \
        }                                                                                \
    }

// A parameterised suite over `cases` (an array of IntFinderCase) with the two
// checks below, instantiated under `Prefix`.
#define QEMTEST_INT_FINDER_SUITE(Suite, Prefix, cases)                                   \
    class Suite : public qemtest::WorkDBTest,                                            \
                  public ::testing::WithParamInterface<qemtest::IntFinderCase> {};       \
    TEST_P(Suite, RowsWithTheValueAreFoundOthersNot) {                                   \
        qemtest::expectSelectsOwnColumnOnly(GetParam());                                 \
    }                                                                                    \
    TEST_P(Suite, WithoutAWorkDatabaseCodeOneAndNoObjects) {                             \
        qemtest::expectFailsWithoutWorkDatabase(GetParam());                             \
    }                                                                                    \
    INSTANTIATE_TEST_SUITE_P(Prefix, Suite, ::testing::ValuesIn(cases), qemtest::finderCaseName)

// Two rows with 7 in the finder's column and one with 8, every other integer
// column holding 7 (a finder on the wrong column finds the row of 8 too):
// 7 finds the two, 8 the one, -7 none, each with code 0.
void expectSelectsOwnColumnOnly(const IntFinderCase& c);

// With the work database closed the finder answers code 1 and finds nothing.
void expectFailsWithoutWorkDatabase(const IntFinderCase& c);

}  // namespace qemtest

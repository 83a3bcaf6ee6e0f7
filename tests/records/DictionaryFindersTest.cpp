// Finders of the steel library (config database) and of the project steel
// data (work database): the text-pattern finders match their own column
// under like, with quotes, "%" and "_" in the pattern kept as values of the
// condition, never as part of the query; the end-connection types are found
// by their integer type; the dictionaries are read from the config database.
#include "IntFinderCases.h"

#include "HarboraNew.h"
#include "S_P_EndConnectDataDAO.h"
#include "S_P_ProfileDataDAO.h"
#include "S_ProfileDataDAO.h"
#include "T_ShipTypeDAO.h"
#include "T_Tyk_Tank_TestTypeDAO.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using qemtest::FinderResult;

struct TextFinderCase {
    const char* className;
    const char* finder;
    const char* column;                   // the column the finder must match
    std::vector<const char*> otherColumns;  // the class's other pattern columns
    std::function<FinderResult(const std::string&)> find;
};

void PrintTo(const TextFinderCase& c, std::ostream* os) { *os << c.className << "::" << c.finder; }

#define TEXT_FINDER(Class, Finder, Column, ...)                                            \
    TextFinderCase {                                                                       \
        #Class, #Finder, Column, {__VA_ARGS__}, [](const std::string& pattern) {           \
            OwnedList<Class> out;                                                          \
            return qemtest::finderResult(#Class, Class::Finder(pattern, out), out); \
        }                                                                                  \
    }

const TextFinderCase kTextFinders[] = {
    TEXT_FINDER(S_ProfileDataDAO, FindByStandardGroupName, "CStandardGroupName_4",
                "CSubStandardGroupName_4", "CType_4"),
    TEXT_FINDER(S_ProfileDataDAO, FindBySubStandardGroupName, "CSubStandardGroupName_4",
                "CStandardGroupName_4", "CType_4"),
    TEXT_FINDER(S_ProfileDataDAO, FindByType, "CType_4", "CStandardGroupName_4",
                "CSubStandardGroupName_4"),
    TEXT_FINDER(S_P_ProfileDataDAO, FindByStandardGroupName, "CStandardGroupName_16",
                "CSubStandardGroupName_16", "CType_16"),
    TEXT_FINDER(S_P_ProfileDataDAO, FindBySubStandardGroupName, "CSubStandardGroupName_16",
                "CStandardGroupName_16", "CType_16"),
    TEXT_FINDER(S_P_ProfileDataDAO, FindByType, "CType_16", "CStandardGroupName_16",
                "CSubStandardGroupName_16"),
};

// The texts stored in the finder's column, one row each.
const std::vector<std::string> kStored = {"HP 200", "HP 2000", "it's", "its", "H_1", "HX1", ""};

// A pattern and the stored texts it matches.
struct PatternCase {
    const char* label;
    std::string pattern;
    std::set<std::string> matches;
};

const PatternCase kPatterns[] = {
    {"no wildcard is added", "HP 200", {"HP 200"}},
    {"a quote is a character of the value", "it's", {"it's"}},
    {"a closing quote cannot end the value", "x' or '1'='1", {}},
    {"nor can a quote with a comment", "' or 1=1 --", {}},
    {"a lone quote", "'", {}},
    {"percent matches any text", "%", {"HP 200", "HP 2000", "it's", "its", "H_1", "HX1", ""}},
    {"percent after a prefix", "HP 200%", {"HP 200", "HP 2000"}},
    {"underscore matches one character", "H_1", {"H_1", "HX1"}},
    {"the empty pattern matches the empty text", "", {""}},
};

class TextFinderTest : public qemtest::WorkDBTest,
                       public ::testing::WithParamInterface<TextFinderCase> {};

TEST_P(TextFinderTest, MatchesItsOwnColumnByPatternAndTheQueryStaysAsItIs) {
    const TextFinderCase& c = GetParam();
    // The other pattern columns hold "%" and the first text: a finder on the
    // wrong column would find every row.
    std::map<std::string, int> idOf;
    for (const std::string& text : kStored) {
        std::map<std::string, std::string> values{{c.column, text}};
        values[c.otherColumns[0]] = "%";
        values[c.otherColumns[1]] = kStored[0];
        idOf[text] = qemtest::saveRecord(c.className, values);
    }
    for (const PatternCase& p : kPatterns) {
        SCOPED_TRACE(p.label);
        FinderResult f = c.find(p.pattern);
        EXPECT_EQ(0, f.result.code) << f.result.msg;
        std::set<int> wanted;
        for (const std::string& text : p.matches) wanted.insert(idOf[text]);
        EXPECT_EQ(wanted, f.ids);
        EXPECT_EQ(wanted.size(), f.count);
    }
    // Nothing that the patterns held changed the table.
    EXPECT_EQ(kStored.size(), c.find("%").count);
}

TEST_P(TextFinderTest, WithoutItsDatabaseCodeOneAndNoObjects) {
    const TextFinderCase& c = GetParam();
    qemtest::saveRecord(c.className, {{c.column, "HP 200"}});
    ASSERT_EQ(0, HarboraNew::setCurrentWorkDB("", 1).code);
    FinderResult f = c.find("HP 200");
    if (qemtest::newRecord(c.className)->daoType == 0) {
        // The library lives in the config database, open without a work database.
        EXPECT_EQ(0, f.result.code) << f.result.msg;
        EXPECT_EQ(1u, f.count);
    } else {
        EXPECT_EQ(1, f.result.code);
        EXPECT_EQ(0u, f.count);
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, TextFinderTest, ::testing::ValuesIn(kTextFinders),
                         [](const ::testing::TestParamInfo<TextFinderCase>& p) {
                             return std::string(p.param.className) + "_" + p.param.finder;
                         });

const qemtest::IntFinderCase kIntFinders[] = {
    QEMTEST_INT_FINDER(S_P_EndConnectDataDAO, FindByType, "CType_26"),
};

QEMTEST_INT_FINDER_SUITE(DictionaryIntFinderTest, ProjectSteel, kIntFinders);

class DictionaryFindersTest : public qemtest::WorkDBTest {};

TEST_F(DictionaryFindersTest, FoundProfilesGoBehindWhatTheListHeld) {
    S_P_ProfileDataDAO profile;
    profile.type = "角钢";
    profile.name = "L100x10";
    ASSERT_EQ(0, profile.save(0).code);

    OwnedList<S_P_ProfileDataDAO> out;
    out.push_back(new S_P_ProfileDataDAO());
    ASSERT_EQ(0, S_P_ProfileDataDAO::FindByType("角钢", out).code);
    ASSERT_EQ(0, S_P_ProfileDataDAO::FindByType("扁钢", out).code);
    ASSERT_EQ(2u, out.size());
    EXPECT_EQ(-1, out.front()->ID);
    EXPECT_EQ(profile.ID, out.back()->ID);
    EXPECT_EQ("L100x10", out.back()->name);
}

// The text-pattern finder on the text column "CType_16" and the integer
// finder on "CType_26" share the attribute "_type" but not the table.
TEST_F(DictionaryFindersTest, TheTwoTypeFindersReadTheirOwnTables) {
    S_P_EndConnectDataDAO end;
    end.type = 5;
    ASSERT_EQ(0, end.save(0).code);
    S_P_ProfileDataDAO profile;
    profile.type = "5";
    ASSERT_EQ(0, profile.save(0).code);

    OwnedList<S_P_EndConnectDataDAO> ends;
    OwnedList<S_P_ProfileDataDAO> profiles;
    ASSERT_EQ(0, S_P_EndConnectDataDAO::FindByType(5, ends).code);
    ASSERT_EQ(0, S_P_ProfileDataDAO::FindByType("5", profiles).code);
    ASSERT_EQ(1u, ends.size());
    ASSERT_EQ(1u, profiles.size());
    EXPECT_EQ(end.ID, ends.front()->ID);
    EXPECT_EQ(profile.ID, profiles.front()->ID);
}

// Dictionary entries are stored and read in the config database: with no
// work database open they are still listed and found by id.
TEST_F(DictionaryFindersTest, DictionariesAreReadFromTheConfigDatabase) {
    T_ShipTypeDAO type;
    type.cName = "散货船";
    type.code = 3;
    ASSERT_EQ(0, type.save(0).code);
    T_Tyk_Tank_TestTypeDAO test;
    test.name = "压力试验";
    ASSERT_EQ(0, test.save(0).code);
    ASSERT_EQ(0, HarboraNew::setCurrentWorkDB("", 1).code);

    OwnedList<T_ShipTypeDAO> types;
    types.push_back(new T_ShipTypeDAO());
    ASSERT_EQ(0, T_ShipTypeDAO::FindAll(types).code);
    ASSERT_EQ(2u, types.size());
    EXPECT_EQ("散货船", types.back()->cName);
    EXPECT_EQ("new DAO", types.back()->name);

    T_Tyk_Tank_TestTypeDAO* found = nullptr;
    ASSERT_EQ(0, T_Tyk_Tank_TestTypeDAO::FindByID(test.ID, found).code);
    std::unique_ptr<T_Tyk_Tank_TestTypeDAO> owner(found);
    ASSERT_NE(nullptr, found);
    EXPECT_EQ("压力试验", found->name);

    T_Tyk_Tank_TestTypeDAO* untouched = found;
    EXPECT_EQ(0, T_Tyk_Tank_TestTypeDAO::FindByID(test.ID + 100, untouched).code);
    EXPECT_EQ(found, untouched);
}

}  // namespace

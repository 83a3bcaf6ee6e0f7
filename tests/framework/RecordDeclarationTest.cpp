// What the record macros and the column builder let a record class say, and
// what they refuse at compile time.
#include "FrameworkFixture.h"

#include <list>
#include <string>
#include <type_traits>
#include <utility>

namespace {

// --- The declaration macros keep the access of the section they are in ------

// Declared only: the checks below look at the declarations, nothing is called
// or defined. (QEM_RECORD's finders would need the definitions; a whole
// QEM_RECORD in a private section does not compile, as they reach the schema.)
class PrivateSectionDAO : public subDBDAO {
    QEM_RECORD_CORE(PrivateSectionDAO)
};

class PublicSectionDAO : public subDBDAO {
    int hidden = 0;

public:
    QEM_RECORD_CORE(PublicSectionDAO)
};

// Whether Probe<T> names something T lets every caller reach.
template <template <class> class Probe, class T, class = void>
struct Reachable : std::false_type {};
template <template <class> class Probe, class T>
struct Reachable<Probe, T, std::void_t<Probe<T>>> : std::true_type {};

template <class T>
using SchemaOf = decltype(&T::schema);
template <class T>
using CreateObjectOf = decltype(&T::createObject);

static_assert(!Reachable<SchemaOf, PrivateSectionDAO>::value, "the macro made a private section public");
static_assert(!Reachable<CreateObjectOf, PrivateSectionDAO>::value, "the macro made a private section public");
static_assert(Reachable<SchemaOf, PublicSectionDAO>::value && Reachable<CreateObjectOf, PublicSectionDAO>::value,
              "a record declared in a public section");

// --- The column builder ------------------------------------------------------

struct Retyped : subDBDAO {
    int count = 0;
    double ratio = 0.0;
    std::string label;
    int otherCount = 0;
    double otherRatio = 0.0;
};

// Whether `col(name, older).carriedOverTo(newer)` compiles.
template <class Older, class Newer, class = void>
struct CanCarry : std::false_type {};
template <class Older, class Newer>
struct CanCarry<Older, Newer,
                std::void_t<decltype(qem::col("C", std::declval<Older>()).carriedOverTo(std::declval<Newer>()))>>
    : std::true_type {};

// A column carries over only into a member of the other number type.
static_assert(CanCarry<int Retyped::*, double Retyped::*>::value, "int into double");
static_assert(CanCarry<double Retyped::*, int Retyped::*>::value, "double into int");
static_assert(!CanCarry<int Retyped::*, int Retyped::*>::value, "int into int");
static_assert(!CanCarry<double Retyped::*, double Retyped::*>::value, "double into double");
static_assert(!CanCarry<int Retyped::*, std::string Retyped::*>::value, "int into text");
static_assert(!CanCarry<double Retyped::*, std::string Retyped::*>::value, "double into text");
static_assert(!CanCarry<std::string Retyped::*, int Retyped::*>::value, "text into int");
static_assert(!CanCarry<std::string Retyped::*, double Retyped::*>::value, "text into double");
static_assert(!CanCarry<std::string Retyped::*, std::string Retyped::*>::value, "text into text");

// col() names a function: the class comes from the member pointer, so a base's
// member (&DAO::name) gives a column of the base that every derived schema takes.
static_assert(std::is_same<decltype(qem::col("C", &Retyped::count)), qem::ColumnDef<Retyped, int>>::value, "");
static_assert(std::is_same<decltype(qem::col("C", &DAO::name)), qem::ColumnDef<DAO, std::string>>::value, "");
static_assert(std::is_convertible<qem::ColumnDef<DAO, std::string>, RecordColumn<Retyped>>::value, "");

TEST(ColumnBuilder, GivesTheTypeCodeOfTheMember) {
    struct Case {
        const char* what;
        RecordColumn<Retyped> column;
        int type;
    };
    const Case cases[] = {
        {"int", qem::col("CCount_1", &Retyped::count), kColInteger},
        {"double", qem::col("CRatio_1", &Retyped::ratio), kColReal},
        {"text", qem::col("CLabel_1", &Retyped::label), kColText},
        {"inherited text", qem::col("CName_1", &DAO::name), kColText},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.column.type, c.type) << c.what;
        EXPECT_FALSE(c.column.indexed) << c.what;
        EXPECT_EQ(c.column.carryI, nullptr) << c.what;
        EXPECT_EQ(c.column.carryD, nullptr) << c.what;
    }
}

TEST(ColumnBuilder, ABaseMemberReadsAndWritesTheDerivedObject) {
    const RecordColumn<Retyped> name = qem::col("CName_1", &DAO::name).index();
    EXPECT_EQ(name.name, "CName_1");
    EXPECT_TRUE(name.indexed);
    Retyped r;
    name.set(r, "plate 7");
    EXPECT_EQ(r.name, "plate 7");
    EXPECT_EQ(name.get(r), "plate 7");
}

TEST(ColumnBuilder, CarryOverGoesIntoTheNamedMemberOnly) {
    const RecordColumn<Retyped> older = qem::col("CCount_1", &Retyped::count).carriedOverTo(&Retyped::otherRatio);
    const RecordColumn<Retyped> olderReal = qem::col("CRatio_1", &Retyped::ratio).carriedOverTo(&Retyped::otherCount);
    Retyped r;
    r.count = 5;
    r.ratio = -2.75;
    older.carryOver(r);
    olderReal.carryOver(r);
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.otherRatio, 5.0);
    EXPECT_EQ(r.ratio, 0.0);
    EXPECT_EQ(r.otherCount, -2);  // truncated toward zero
}

// --- The finders come with the declaration -----------------------------------

// FixtureItemDAO is declared with QEM_RECORD and defined with QEM_COLUMNS_IMPL,
// which defines no finder: its finders are the ones its declaration defines.
class DeclaredFindersTest : public fixture::DatabaseTest {};

TEST_F(DeclaredFindersTest, FindByIDAndFindAllOfADeclaredRecordWork) {
    FixtureItemDAO item;
    item.count = 11;
    ASSERT_EQ(item.save(0).code, 0);
    FixtureItemDAO* found = nullptr;
    ASSERT_EQ(FixtureItemDAO::FindByID(item.ID, found).code, 0);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->count, 11);
    delete found;
    OwnedList<FixtureItemDAO> all;
    ASSERT_EQ(FixtureItemDAO::FindAll(all).code, 0);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.front()->ID, item.ID);
}

}  // namespace

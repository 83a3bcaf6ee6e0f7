// The owning list of found objects: what it holds is deleted exactly once,
// what is taken out of it is not, and it goes where a finder takes a list.
#include "FrameworkFixture.h"

#include "OwnedList.h"

#include <type_traits>
#include <utility>

namespace {

static_assert(!std::is_copy_constructible<OwnedList<FixtureItemDAO>>::value,
              "a copy would delete the objects twice");
static_assert(!std::is_copy_assignable<OwnedList<FixtureItemDAO>>::value,
              "a copy would delete the objects twice");
static_assert(std::is_nothrow_move_constructible<OwnedList<FixtureItemDAO>>::value, "");
static_assert(std::is_convertible<OwnedList<FixtureItemDAO>&, std::list<FixtureItemDAO*>&>::value,
              "finders take a std::list<T*>&");

// `n` new items in `list`.
void fill(OwnedList<FixtureItemDAO>& list, int n) {
    for (int k = 0; k < n; ++k) list.push_back(new FixtureItemDAO());
}

TEST(OwnedList, DeletesWhatItHoldsWhenItGoes) {
    const int before = LiveCount::live;
    {
        OwnedList<FixtureItemDAO> list;
        fill(list, 3);
        EXPECT_EQ(LiveCount::live, before + 3);
    }
    EXPECT_EQ(LiveCount::live, before);
}

TEST(OwnedList, DeletesThroughTheBaseTypeItWasGiven) {
    // Objects of a derived class held as DAO* go through DAO's virtual destructor.
    const int before = LiveCount::live;
    {
        OwnedList<DAO> list;
        list.push_back(new FixtureItemDAO());
        list.push_back(new FixtureItemDAO());
    }
    EXPECT_EQ(LiveCount::live, before);
}

TEST(OwnedList, ClearDeletesAndTheListStaysUsable) {
    const int before = LiveCount::live;
    OwnedList<FixtureItemDAO> list;
    fill(list, 2);
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(LiveCount::live, before);
    fill(list, 1);
    EXPECT_EQ(LiveCount::live, before + 1);
}

TEST(OwnedList, AnObjectTakenOutIsTheTakersToDelete) {
    const int before = LiveCount::live;
    FixtureItemDAO* taken = nullptr;
    {
        OwnedList<FixtureItemDAO> list;
        fill(list, 3);
        taken = list.front();
        list.pop_front();
    }
    EXPECT_EQ(LiveCount::live, before + 1);
    delete taken;
    EXPECT_EQ(LiveCount::live, before);
}

TEST(OwnedList, MovingHandsTheObjectsOverOnce) {
    const int before = LiveCount::live;
    {
        OwnedList<FixtureItemDAO> from;
        fill(from, 2);
        FixtureItemDAO* first = from.front();
        OwnedList<FixtureItemDAO> to(std::move(from));
        EXPECT_TRUE(from.empty());  // NOLINT: the moved-from state is part of the contract
        ASSERT_EQ(to.size(), 2u);
        EXPECT_EQ(to.front(), first);
        EXPECT_EQ(LiveCount::live, before + 2);
    }
    EXPECT_EQ(LiveCount::live, before);
}

TEST(OwnedList, MoveAssignmentDeletesWhatTheTargetHeld) {
    const int before = LiveCount::live;
    {
        OwnedList<FixtureItemDAO> from, to;
        fill(from, 2);
        fill(to, 3);
        to = std::move(from);
        EXPECT_EQ(LiveCount::live, before + 2);
        EXPECT_TRUE(from.empty());  // NOLINT: the moved-from state is part of the contract
        EXPECT_EQ(to.size(), 2u);
        auto& self = to;
        to = std::move(self);  // assigning a list to itself keeps its objects
        EXPECT_EQ(to.size(), 2u);
        EXPECT_EQ(LiveCount::live, before + 2);
    }
    EXPECT_EQ(LiveCount::live, before);
}

class OwnedListFindTest : public fixture::DatabaseTest {};

TEST_F(OwnedListFindTest, HoldsWhatAFinderFoundAndFreesIt) {
    for (int count : {7, 8}) {
        FixtureItemDAO item;
        item.count = count;
        ASSERT_EQ(item.save(0).code, 0);
    }
    const int before = LiveCount::live;
    {
        OwnedList<FixtureItemDAO> found;
        ASSERT_EQ(FixtureItemDAO::FindAll(found).code, 0);
        ASSERT_EQ(found.size(), 2u);
        EXPECT_EQ(found.front()->count, 7);
        EXPECT_EQ(LiveCount::live, before + 2);
        // A second find appends; the list owns all four.
        ASSERT_EQ(FixtureItemDAO::FindAll(found).code, 0);
        EXPECT_EQ(LiveCount::live, before + 4);
    }
    EXPECT_EQ(LiveCount::live, before);
}

}  // namespace

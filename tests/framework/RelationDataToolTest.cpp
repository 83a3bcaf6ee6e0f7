// Links kept by RelationDataTool between fixture records of a real work
// database: the link field is FixtureItemDAO::panelID of the record that
// holds the link.
#include "FrameworkFixture.h"

#include "RelationDataTool.h"

#include <functional>

namespace {

// The tool's refusals are told apart only by these texts, all with code 1, so the tests compare
// them word for word.
const char* const kNullInput = "RUN_FAIL_UNNULL_INPUT";
const char* const kUnsavedParent = "RUN_FAIL_UNSAVEDPARENT";
const char* const kUnsavedChild = "RUN_FAIL_UNSAVEDCHILD";
const char* const kErrorInput = "RUN_ERROR_INPUT";
// This text comes from the record's own save when the update finds no row; the tool hands it on
// unchanged.
const char* const kNotStored = "待update的DAO的ID，库内不存在，不能更新保存。";

enum class Op { Save11, Remove11, Save11r, Remove11r, Add1N, Remove1N };
// The value of the link field: no link, the child's id, the owner's id, or
// the id of some other record.
enum class Link { None, Child, Owner, Other };
// Far above the ids that a test database with a few rows gives out, so it can never be mistaken
// for the owner's or the child's.
constexpr int kOtherId = 4711;

// The owner holds the link in the 1:1 operations, the child in the others.
bool ownerHoldsLink(Op op) { return op == Op::Save11 || op == Op::Remove11; }

// Lets the table drive all six operations through one call. Only add1N and remove1N take noCommit;
// for the others the argument has no effect. The link goes on by reference, because the operations
// change the caller's field.
ResultMsg run(Op op, RelationDataTool& tool, DAO* child, int& link, int noCommit = 0) {
    switch (op) {
        case Op::Save11: return tool.save11(child, link);
        case Op::Remove11: return tool.remove11(child, link);
        case Op::Save11r: return tool.save11r(child, link);
        case Op::Remove11r: return tool.remove11r(child, link);
        case Op::Add1N: return tool.add1N(child, link, noCommit);
        case Op::Remove1N: return tool.remove1N(child, link, noCommit);
    }
    // Reached only by a value outside the enum; -1 is a code that no case expects.
    return ResultMsg(-1, "unknown operation");
}

// One row of the table: the state before, the operation and the full state after. The link is
// given as a kind and not as a number, because the ids exist only once the records are saved.
struct LinkCase {
    const char* name;
    Op op;
    bool ownerStored;
    bool childStored;
    bool noChild;       // the operation gets a null child
    Link before;
    int code;
    const char* msg;    // null: the saves' own text, not checked
    Link after;
    bool ownerStoredAfter;
    bool childStoredAfter;
};

// clang-format off
const LinkCase kLinkCases[] = {
    // name                              op             owner  child  null   before       code msg             after        owner' child'
    {"Save11InsertsTheChildAndLinksIt",  Op::Save11,    true,  false, false, Link::None,  0, nullptr,        Link::Child, true,  true},
    {"Save11LinksAStoredChild",          Op::Save11,    true,  true,  false, Link::None,  0, nullptr,        Link::Child, true,  true},
    {"Save11NeedsAStoredOwner",          Op::Save11,    false, false, false, Link::None,  1, kUnsavedParent, Link::None,  false, false},
    {"Save11NeedsAChild",                Op::Save11,    true,  false, true,  Link::None,  1, kNullInput,     Link::None,  true,  false},
    {"Remove11ClearsTheChildsLink",      Op::Remove11,  true,  true,  false, Link::Child, 0, nullptr,        Link::None,  true,  true},
    {"Remove11OfAnotherLinkFails",       Op::Remove11,  true,  true,  false, Link::Other, 1, kErrorInput,    Link::Other, true,  true},
    {"Remove11NeedsAChild",              Op::Remove11,  true,  false, true,  Link::Other, 1, kErrorInput,    Link::Other, true,  false},
    {"Remove11OfAnUnstoredOwnerIsNoOp",  Op::Remove11,  false, true,  false, Link::Child, 0, "",             Link::Child, false, true},
    {"Save11rInsertsTheOwnerFirst",      Op::Save11r,   false, false, false, Link::None,  0, nullptr,        Link::Owner, true,  true},
    {"Save11rUpdatesAStoredOwner",       Op::Save11r,   true,  true,  false, Link::Other, 0, nullptr,        Link::Owner, true,  true},
    {"Save11rNeedsTheOtherRecord",       Op::Save11r,   true,  false, true,  Link::None,  1, kErrorInput,    Link::None,  true,  false},
    {"Remove11rClearsTheOwnersLink",     Op::Remove11r, true,  true,  false, Link::Owner, 0, nullptr,        Link::None,  true,  true},
    {"Remove11rOfAnotherLinkFails",      Op::Remove11r, true,  true,  false, Link::Other, 1, kErrorInput,    Link::Other, true,  true},
    {"Remove11rOfAnUnstoredOwnerIsNoOp", Op::Remove11r, false, true,  false, Link::Other, 0, "",             Link::Other, false, true},
    {"Add1NLinksAndInsertsTheChild",     Op::Add1N,     true,  false, false, Link::None,  0, nullptr,        Link::Owner, true,  true},
    {"Add1NMovesAStoredChild",           Op::Add1N,     true,  true,  false, Link::Other, 0, nullptr,        Link::Owner, true,  true},
    {"Add1NNeedsAStoredOwner",           Op::Add1N,     false, false, false, Link::None,  1, kErrorInput,    Link::None,  false, false},
    {"Add1NNeedsAChild",                 Op::Add1N,     true,  false, true,  Link::None,  1, kErrorInput,    Link::None,  true,  false},
    {"Remove1NClearsTheOwnersLink",      Op::Remove1N,  true,  true,  false, Link::Owner, 0, nullptr,        Link::None,  true,  true},
    {"Remove1NOfNoLinkFails",            Op::Remove1N,  true,  true,  false, Link::None,  1, kErrorInput,    Link::None,  true,  true},
    {"Remove1NOfNoLinkFailsUnstored",    Op::Remove1N,  false, true,  false, Link::None,  1, kErrorInput,    Link::None,  false, true},
    {"Remove1NOfAnotherLinkFails",       Op::Remove1N,  true,  true,  false, Link::Other, 1, kErrorInput,    Link::Other, true,  true},
};
// clang-format on

class RelationTest : public fixture::DatabaseTest {
protected:
    // The stored row of `record` as the database holds it.
    static std::unique_ptr<FixtureItemDAO> storedRow(const DAO& record) {
        // Looks the record up again, so that what was written can be compared with the fields in
        // memory. A missing row gives code 0 and a null pointer, so callers have to check the
        // result.
        FixtureItemDAO* found = nullptr;
        EXPECT_EQ(0, FixtureItemDAO::FindByID(record.ID, found).code);
        return std::unique_ptr<FixtureItemDAO>(found);
    }
    static size_t storedCount() {
        OwnedList<FixtureItemDAO> all;
        EXPECT_EQ(0, FixtureItemDAO::FindAll(all).code);
        return all.size();
    }
};

// Joins the database fixture with the table's parameter, so each case runs in a test of its own.
class LinkTest : public RelationTest, public ::testing::WithParamInterface<LinkCase> {};

// Turns a kind of link into the id it means at the time of the call. After an insert, the same
// kind can give another number: Child is -1 before the save and the new id afterwards.
int valueOf(Link link, const DAO& owner, const DAO& child) {
    switch (link) {
        case Link::None: return -1;
        case Link::Child: return child.ID;
        case Link::Owner: return owner.ID;
        case Link::Other: return kOtherId;
    }
    return 0;
}

}  // namespace

TEST_P(LinkTest, SetsTheFieldSavesTheHolderAndReports) {
    const LinkCase& c = GetParam();
    FixtureItemDAO owner, child;
    owner.label = "owner";
    child.label = "child";
    // The field of a new record is 0, so -1, which stands for no link, has to be set first.
    owner.panelID = child.panelID = -1;
    if (c.ownerStored) {
        ASSERT_EQ(0, owner.save(0).code);
    }
    if (c.childStored) {
        ASSERT_EQ(0, child.save(0).code);
    }
    // A reference, so that the field passed to the tool below is the holder's own and the tool's
    // save of that record stores the change.
    FixtureItemDAO& holder = ownerHoldsLink(c.op) ? owner : child;
    // Set only after the saves above, because the link may be an id that they have just given.
    holder.panelID = valueOf(c.before, owner, child);
    // Brings the stored row in line with the starting link by an update. A holder that is not
    // stored must stay so, as saving it would change the case.
    if (holder.ID > 0) {
        ASSERT_EQ(0, holder.save(0).code);
    }

    RelationDataTool tool(&owner);
    // The records and the field go in together: the tool writes the link into the field and then
    // saves the record it belongs to.
    ResultMsg r = run(c.op, tool, c.noChild ? nullptr : &child, holder.panelID);
    EXPECT_EQ(c.code, r.code) << r.msg;
    if (c.msg != nullptr) {
        EXPECT_EQ(c.msg, r.msg);
    }

    EXPECT_EQ(c.ownerStoredAfter, owner.ID > 0);
    EXPECT_EQ(c.childStoredAfter, child.ID > 0);
    // valueOf runs again with the ids as they are now, so for Save11InsertsTheChildAndLinksIt it
    // expects the id that the child got during the operation.
    EXPECT_EQ(valueOf(c.after, owner, child), holder.panelID);
    // Each stored record counts as one row, so a doubled insert is caught as well: two stored
    // records must give exactly 2.
    EXPECT_EQ(static_cast<size_t>(c.ownerStoredAfter) + static_cast<size_t>(c.childStoredAfter), storedCount());
    // The stored row of the holder agrees with its field: saved on success,
    // untouched on failure.
    if (holder.ID > 0) {
        std::unique_ptr<FixtureItemDAO> row = storedRow(holder);
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(holder.panelID, row->panelID);
    }
    EXPECT_EQ(&owner, tool.owner);
    // With noCommit at 0, a success has been committed and a refusal has written nothing, so no
    // write may be left over in either case.
    EXPECT_FALSE(workHasPendingWrites());
}

// The case names become the test names, so they must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Operations, LinkTest, ::testing::ValuesIn(kLinkCases),
                         [](const ::testing::TestParamInfo<LinkCase>& p) { return std::string(p.param.name); });

TEST_F(RelationTest, WithoutAnOwnerEveryOperationIsRefused) {
    FixtureItemDAO child;
    child.panelID = 5;
    // A tool made without an argument has a null owner, which each operation checks before
    // anything else.
    RelationDataTool tool;
    EXPECT_EQ(nullptr, tool.owner);
    for (Op op : {Op::Save11, Op::Remove11, Op::Save11r, Op::Remove11r, Op::Add1N, Op::Remove1N}) {
        // Set anew for each operation; the 5 must survive, as a refusal may not touch the link.
        int link = 5;
        ResultMsg r = run(op, tool, &child, link);
        EXPECT_EQ(1, r.code);
        EXPECT_EQ(kNullInput, r.msg);
        EXPECT_EQ(5, link);
    }
    std::list<DAO*> oldList{&child}, newList, keep, del;
    // The filter follows the same rule and leaves both result lists empty, although the old list
    // has a record to sort.
    ResultMsg r = tool.filterAndDelList(oldList, newList, keep, del, 0);
    EXPECT_EQ(1, r.code);
    EXPECT_EQ(kNullInput, r.msg);
    EXPECT_TRUE(keep.empty());
    EXPECT_TRUE(del.empty());
    EXPECT_EQ(-1, child.ID);
    EXPECT_EQ(0u, storedCount());
}

TEST_F(RelationTest, Add1NWithNoCommitLeavesTheChildsSavePending) {
    FixtureItemDAO owner, child;
    ASSERT_EQ(0, owner.save(0).code);
    RelationDataTool tool(&owner);
    // The 1 asks for no commit: the link is set and the child's insert is executed, but the
    // transaction stays open.
    ResultMsg r = tool.add1N(&child, child.panelID, 1);
    EXPECT_EQ(0, r.code) << r.msg;
    EXPECT_EQ(owner.ID, child.panelID);
    // The child does not get its id from a pending insert, so code that needs the id has to commit
    // first.
    EXPECT_EQ(-1, child.ID);
    EXPECT_TRUE(workHasPendingWrites());
    ASSERT_EQ(0, HarboraNew::updateCommit().code);
    // The commit makes the pending insert permanent: the owner and the child are two rows.
    EXPECT_EQ(2u, storedCount());
}

TEST_F(RelationTest, Save11rStopsAtTheOwnersFailedSave) {
    FixtureItemDAO owner, other;
    // A positive ID makes save try an update instead of an insert.
    owner.ID = 999;  // names no stored row: its update fails
    other.panelID = -1;
    RelationDataTool tool(&owner);
    // The owner has to be saved first, since its id is the link's value. When that fails, the
    // other record is neither linked nor saved.
    ResultMsg r = tool.save11r(&other, other.panelID);
    EXPECT_EQ(1, r.code);
    EXPECT_EQ(kNotStored, r.msg);
    EXPECT_EQ(-1, other.panelID);
    EXPECT_EQ(-1, other.ID);
    EXPECT_EQ(0u, storedCount());
}

// A record whose save reports success without giving it an id (it leaves the
// insert pending): no link is ever made to the id -1.
class PendingItemDAO : public FixtureItemDAO {
public:
    // Whatever the caller passes, the save runs with 1, so it returns success while the ID is
    // still -1.
    ResultMsg save(int) override { return DAO::save(1); }
};

TEST_F(RelationTest, ALinkIsNeverMadeToARecordLeftWithoutId) {
    FixtureItemDAO owner;
    owner.panelID = -1;
    ASSERT_EQ(0, owner.save(0).code);
    PendingItemDAO child;
    RelationDataTool tool(&owner);
    // The child's save reports success, so the tool has to look at the ID as well; otherwise it
    // would store -1 as a link.
    ResultMsg r = tool.save11(&child, owner.panelID);
    EXPECT_EQ(1, r.code);
    EXPECT_EQ(kUnsavedChild, r.msg);
    EXPECT_EQ(-1, owner.panelID);
    // Checks the stored row too, since a wrong link could have been saved even if the field in
    // memory looks right.
    EXPECT_EQ(-1, storedRow(owner)->panelID);

    PendingItemDAO newOwner;
    FixtureItemDAO other;
    other.panelID = -1;
    // The same situation from the other side: here the owner is the record left without an id, and
    // the other record must stay unlinked and unsaved.
    RelationDataTool fresh(&newOwner);
    r = fresh.save11r(&other, other.panelID);
    EXPECT_EQ(1, r.code);
    EXPECT_EQ(kUnsavedParent, r.msg);
    EXPECT_EQ(-1, other.panelID);
    EXPECT_EQ(-1, other.ID);
    ASSERT_EQ(0, HarboraNew::updateCommit().code);
    EXPECT_EQ(3u, storedCount());  // owner and the two pending inserts
}

TEST_F(RelationTest, FilterKeepsTheWantedAndDeletesTheRestUncommitted) {
    FixtureItemDAO five, seven;
    ASSERT_EQ(0, five.save(0).code);
    ASSERT_EQ(0, seven.save(0).code);
    FixtureItemDAO fiveAgain, unsaved;
    // A second object with the same ID shows that records are matched by ID and not by address.
    fiveAgain.ID = five.ID;
    RelationDataTool tool(&five);

    std::list<DAO*> oldList{&five, &seven}, newList{&fiveAgain, &unsaved}, keep, del;
    // Kept aside because the deletion sets the object's ID back to -1, and the row is looked up by
    // it later.
    const int sevenId = seven.ID;
    ResultMsg r = tool.filterAndDelList(oldList, newList, keep, del, 0);
    EXPECT_EQ(0, r.code) << r.msg;
    // The kept pointers come from the new list, so it is fiveAgain and not five. The unsaved
    // record matches no old one and is kept as an addition.
    EXPECT_EQ((std::list<DAO*>{&fiveAgain, &unsaved}), keep);
    // The deleted record's pointer stays in the list and its object stays alive; only its row is
    // removed, and the caller still owns the object.
    EXPECT_EQ((std::list<DAO*>{&seven}), del);
    EXPECT_EQ(-1, seven.ID);
    EXPECT_EQ((std::list<DAO*>{&five, &seven}), oldList);
    EXPECT_EQ((std::list<DAO*>{&fiveAgain, &unsaved}), newList);

    // Uncommitted until the next commit.
    EXPECT_TRUE(workHasPendingWrites());
    ASSERT_EQ(0, HarboraNew::updateCommit().code);
    FixtureItemDAO* gone = nullptr;
    // A search without a hit is no error: the code is 0 and the pointer stays null.
    EXPECT_EQ(0, FixtureItemDAO::FindByID(sevenId, gone).code);
    EXPECT_EQ(nullptr, gone);
    delete gone;
    EXPECT_EQ(1u, storedCount());
    EXPECT_EQ(-1, unsaved.ID);
}

TEST_F(RelationTest, FilterWithNoDeleteOnlySorts) {
    FixtureItemDAO five, seven;
    ASSERT_EQ(0, five.save(0).code);
    ASSERT_EQ(0, seven.save(0).code);
    RelationDataTool tool(&five);
    std::list<DAO*> oldList{&five, &seven}, newList{&five}, keep, del;
    // The last argument of 1 switches the deletion off: seven still goes into the list of records
    // to delete but keeps its row and its ID.
    ResultMsg r = tool.filterAndDelList(oldList, newList, keep, del, 1);
    EXPECT_EQ(0, r.code);
    EXPECT_EQ("", r.msg);
    EXPECT_EQ((std::list<DAO*>{&five}), keep);
    EXPECT_EQ((std::list<DAO*>{&seven}), del);
    EXPECT_LT(0, seven.ID);
    EXPECT_FALSE(workHasPendingWrites());
    EXPECT_EQ(2u, storedCount());
}

TEST_F(RelationTest, FilterMatchesUnsavedRecordsByTheirIdMinusOne) {
    FixtureItemDAO oldA, oldB, newA, newB;
    RelationDataTool tool(&oldA);
    std::list<DAO*> oldList{&oldA, &oldB}, newList{&newA, &newB}, keep, del;
    ResultMsg r = tool.filterAndDelList(oldList, newList, keep, del, 0);
    EXPECT_EQ(0, r.code);
    // All four IDs are -1, so both old records find newA as their first match. It is entered
    // twice, and newB counts as already known and is not added.
    EXPECT_EQ((std::list<DAO*>{&newA, &newA}), keep);
    EXPECT_TRUE(del.empty());
}

TEST_F(RelationTest, FilterStopsAtTheFirstFailedDeleteAndRollbackDropsTheRest) {
    FixtureItemDAO first, last;
    ASSERT_EQ(0, first.save(0).code);
    ASSERT_EQ(0, last.save(0).code);
    subDBDAO noMapper;  // its delself fails: no mapper
    noMapper.ID = 99;
    RelationDataTool tool(&first);
    // The new list is empty, so all three records are due for deletion in list order, with the
    // failing one in the middle.
    std::list<DAO*> oldList{&first, &noMapper, &last}, newList, keep, del;
    ResultMsg r = tool.filterAndDelList(oldList, newList, keep, del, 0);
    EXPECT_EQ(1, r.code);
    EXPECT_EQ("createMapper失败", r.msg);
    EXPECT_EQ(-1, first.ID);  // deleted, pending
    EXPECT_LT(0, last.ID);    // not reached
    EXPECT_TRUE(workHasPendingWrites());

    // The tool does not roll back by itself: the deletion made before the failure stays pending,
    // and the caller decides. After the rollback both rows are there again.
    ASSERT_EQ(0, HarboraNew::getCurrentWorkDBIDM()->getPSession()->rollback().code);
    EXPECT_EQ(2u, storedCount());
}

TEST_F(RelationTest, FilterRefusesNullRecords) {
    FixtureItemDAO stored;
    ASSERT_EQ(0, stored.save(0).code);
    RelationDataTool tool(&stored);
    // The null stands behind a record that would be deleted, so this also shows that the lists are
    // checked in full before the first deletion.
    std::list<DAO*> oldList{&stored, nullptr}, newList, keep, del;
    ResultMsg r = tool.filterAndDelList(oldList, newList, keep, del, 0);
    EXPECT_EQ(1, r.code);
    EXPECT_EQ(kNullInput, r.msg);
    EXPECT_TRUE(keep.empty());
    EXPECT_TRUE(del.empty());
    EXPECT_LT(0, stored.ID);
    EXPECT_EQ(1u, storedCount());
}

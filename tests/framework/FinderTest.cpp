// Finding records through DAOFinder and the typed finders.
#include "FrameworkFixture.h"

#include "DAOFinder.h"
#include "FileHelper.h"
#include "StringHelper.h"

#include <sqlite3.h>

#include <functional>

namespace {

// The finders called through DAOFinder take the class as text; the class's table is
// T_FixtureItem_5.
const char* const kItem = "FixtureItemDAO";

// Base of the finder tests. storeItems fills the table with four rows whose counts run from 1 to
// 4, so a list of counts names the rows found and their order.
class FinderTest : public fixture::DatabaseTest {
protected:
    // Stores items with the given (count, ratio, label, panelID, panelIDAgain).
    void storeItems() {
        struct Row { int count; double ratio; const char* label; int panel; int panelAgain; };
        // The rows are chosen to tell results apart: panel 3 is in the first panel column of rows
        // 1 and 3 but in the second of rows 2, 3 and 4, the ratios are not in storing order, and
        // one label contains a quote.
        const std::vector<Row> rows = {{1, 0.5, "deck", 3, 4},
                                       {2, -1.5, "O'Brien", 4, 3},
                                       {3, 2.25, "web", 3, 3},
                                       {4, 0.0, "floor", 5, 3}};
        for (const Row& r : rows) {
            FixtureItemDAO i;
            i.count = r.count;
            i.ratio = r.ratio;
            i.label = r.label;
            i.panelID = r.panel;
            i.panelIDAgain = r.panelAgain;
            ASSERT_EQ(i.save(0).code, 0);
            ids.push_back(i.ID);
        }
    }
    // In storing order: ids[k] is the ID of the row whose count is k + 1, so ids[2] is "web".
    std::vector<int> ids;
};

std::vector<int> countsOf(const std::list<FixtureItemDAO*>& items) {
    std::vector<int> counts;
    for (const FixtureItemDAO* i : items) counts.push_back(i->count);
    return counts;
}

std::vector<int> countsOf(const std::list<DAO*>& items) {
    std::vector<int> counts;
    // The cast to a reference throws when an object is of another class, so a finder that made the
    // wrong type can't pass.
    for (DAO* o : items) counts.push_back(dynamic_cast<FixtureItemDAO&>(*o).count);
    return counts;
}

}  // namespace

TEST_F(FinderTest, FindAllAppendsAfterWhatTheListHeld) {
    storeItems();
    OwnedList<FixtureItemDAO> list;
    auto* a = new FixtureItemDAO();
    auto* b = new FixtureItemDAO();
    list.push_back(a);
    list.push_back(b);
    ASSERT_EQ(FixtureItemDAO::FindAll(list).code, 0);
    // Two objects put in by hand and four rows found. The checks below make sure that the first
    // two are the same objects, in the same places.
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list.front(), a);
    EXPECT_EQ(*std::next(list.begin()), b);
    // Copies only the pointers from the third on; list still holds the objects.
    std::list<FixtureItemDAO*> found(std::next(list.begin(), 2), list.end());
    EXPECT_EQ(countsOf(found), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(found.front()->ID, ids[0]);
    EXPECT_EQ(found.front()->label, "deck");
}

TEST_F(FinderTest, FindAllFollowsTheOrderClause) {
    storeItems();
    // The ratios in rising order are -1.5, 0.0, 0.5 and 2.25, which belong to counts 2, 4, 1 and
    // 3. No two are equal, so the order is fully determined.
    const std::vector<std::pair<std::string, std::vector<int>>> cases = {
        {"ASC", {2, 4, 1, 3}}, {"DESC", {3, 1, 4, 2}}};
    for (const auto& c : cases) {
        IOrderClause order;
        order.order = c.first;
        // The order clause takes the stored column name, unlike the attribute finders, which take
        // a stem such as "_ratio".
        order.column = "CRatio_5";
        OwnedList<DAO> list;
        ASSERT_EQ(DAOFinder().findAll(kItem, list, &order).code, 0) << c.first;
        EXPECT_EQ(countsOf(list), c.second) << c.first;
    }
}

TEST_F(FinderTest, FindByIDReplacesTheOldObject) {
    storeItems();
    DAO* out = new FixtureItemDAO();
    // Taken while the old object is alive, so replacing it with the found one leaves the number
    // unchanged.
    const int liveBefore = LiveCount::live;
    ASSERT_EQ(DAOFinder().findByID(kItem, ids[2], out).code, 0);
    std::unique_ptr<DAO> owned(out);
    EXPECT_EQ(LiveCount::live, liveBefore);  // one deleted, one made
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->ID, ids[2]);
    EXPECT_EQ(dynamic_cast<FixtureItemDAO&>(*out).label, "web");

    // Nothing stored under the id: the old object is deleted, out is null.
    ResultMsg r = DAOFinder().findByID(kItem, 999, out);
    // owned still has the address of the object that the call just deleted. It must let go of it
    // without deleting, or the object would be freed twice.
    owned.release();
    // Finding nothing counts as success, so a caller has to look at the pointer and not only at
    // the code.
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(LiveCount::live, liveBefore - 1);
}

TEST_F(FinderTest, TypedFindByIDLeavesThePointerWhenNothingIsFound) {
    storeItems();
    // An object on the stack, which must never be deleted. The typed finder may be given its
    // address because, unlike DAOFinder::findByID, it leaves the old object alone.
    FixtureItemDAO mine;
    FixtureItemDAO* out = &mine;
    EXPECT_EQ(FixtureItemDAO::FindByID(999, out).code, 0);
    EXPECT_EQ(out, &mine);

    ASSERT_EQ(FixtureItemDAO::FindByID(ids[1], out).code, 0);
    // The found object is a new one that the caller must delete; only the pointer was changed, not
    // mine.
    std::unique_ptr<FixtureItemDAO> owned(out);
    ASSERT_NE(out, &mine);
    EXPECT_EQ(out->label, "O'Brien");
}

// The slots of a class's columns are kept from one find to the next; a
// table that another program rewrote with its columns in another order is
// read by name again, by every finder, and an object handed to a sink can
// start a find of its own class without disturbing the rows after it.
TEST_F(FinderTest, FindsReadByNameAfterTheColumnsMovedAndInsideASink) {
    storeItems();
    // This first find has to run before the table is rewritten, so that the column positions it
    // used are out of date afterwards.
    OwnedList<FixtureItemDAO> before;
    ASSERT_EQ(FixtureItemDAO::FindAll(before).code, 0);

    // A separate SQLite connection plays the other program, so the change does not pass through
    // the service.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(workPath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // A table made from a SELECT takes its column order from it, so the columns end up reversed
    // with id last. The final rename restores the name under which the class looks for its table.
    const char* rewrite =
        "CREATE TABLE T_Moved AS SELECT CId_7, CShape_5, CPanelID_6, CPanelID_5, GeomID_43, CName_5, "
        "CLabel_5, CRatio_5, CCount_5, id FROM T_FixtureItem_5;"
        "DROP TABLE T_FixtureItem_5; ALTER TABLE T_Moved RENAME TO T_FixtureItem_5;";
    EXPECT_EQ(sqlite3_exec(db, rewrite, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close_v2(db);

    // Leaves out name, geomID and idText, which storeItems does not set.
    auto same = [](const FixtureItemDAO& a, const FixtureItemDAO& b) {
        return a.ID == b.ID && a.count == b.count && a.ratio == b.ratio && a.label == b.label &&
               a.panelID == b.panelID && a.panelIDAgain == b.panelIDAgain;
    };
    OwnedList<FixtureItemDAO> after;
    ASSERT_EQ(FixtureItemDAO::FindAll(after).code, 0);
    ASSERT_EQ(after.size(), before.size());
    // Only before's end is tested; the sizes were asserted equal, so b can't run past its own end.
    for (auto a = before.begin(), b = after.begin(); a != before.end(); ++a, ++b)
        EXPECT_TRUE(same(**a, **b)) << "id " << (*a)->ID;
    // "_panelID" names the first column of its stem in the table's new
    // order: CPanelID_6 now.
    OwnedList<FixtureItemDAO> byPanel;
    ASSERT_EQ(findRecordsByInt<FixtureItemDAO>("_panelID", 3, byPanel).code, 0);
    // The second panel column is 3 in rows 2, 3 and 4. The old position would have given rows 1
    // and 3.
    EXPECT_EQ(countsOf(byPanel), (std::vector<int>{2, 3, 4}));
    for (const FixtureItemDAO* i : byPanel) EXPECT_EQ(i->panelIDAgain, 3);

    // Each object handed out starts a FindByID of the same class.
    struct Nested {
        OwnedList<FixtureItemDAO> outer;
        int mismatched = 0;
    } nested;
    // The lambda captures nothing; it reaches its state through the context pointer, which is
    // handed back to it for each object.
    DAOFinder::Sink sink{[](void* context, DAO* object) {
                             auto& n = *static_cast<Nested*>(context);
                             auto* item = dynamic_cast<FixtureItemDAO*>(object);
                             // The sink takes over the object, and outer keeps it for the check
                             // after the find.
                             n.outer.push_back(item);
                             FixtureItemDAO* again = nullptr;
                             EXPECT_EQ(0, FixtureItemDAO::FindByID(item->ID, again).code);
                             if (again == nullptr || again->count != item->count || again->label != item->label)
                                 ++n.mismatched;
                             // Deletes the nested find's own copy; when nothing was found this is
                             // a null pointer, which delete accepts.
                             delete again;
                         },
                         &nested};
    ASSERT_EQ(DAOFinder().findAll(kItem, sink, nullptr).code, 0);
    // All four rows arrived in order, although a second query on the same class ran between each
    // of them.
    EXPECT_EQ(countsOf(nested.outer), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(nested.mismatched, 0);
}

TEST_F(FinderTest, OneAttributeFindsTheStoredColumn) {
    storeItems();
    // "_panelID" names "CPanelID_5", the first of its stem in write order.
    OwnedList<FixtureItemDAO> byPanel;
    ASSERT_EQ(findRecordsByInt<FixtureItemDAO>("_panelID", 3, byPanel).code, 0);
    // Row 2 also has a panel 3, but in CPanelID_6, so it must not be found.
    EXPECT_EQ(countsOf(byPanel), (std::vector<int>{1, 3}));

    // A quoted text value, quotes inside included, matches exactly that text.
    OwnedList<FixtureItemDAO> byLabel;
    ASSERT_EQ(findRecordsBy<FixtureItemDAO>("_label", " = ", quotedText("O'Brien"), byLabel).code, 0);
    EXPECT_EQ(countsOf(byLabel), (std::vector<int>{2}));
    OwnedList<FixtureItemDAO> injected;
    // If the inner quotes were not escaped, the condition would end in or '1'='1' and all four
    // rows would come back.
    ASSERT_EQ(findRecordsBy<FixtureItemDAO>("_label", " = ", quotedText("x' or '1'='1"), injected).code, 0);
    EXPECT_TRUE(injected.empty());
}

// A table that another program narrowed, one column at a time from its end,
// between two reads of the class: each column the table no longer has reads
// as its empty value, never as what the wider table held in that place.
TEST_F(FinderTest, AColumnTheTableNoLongerHasReadsEmpty) {
    storeItems();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(workPath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // sqlite3_exec runs several statements from one string, which lets the narrowing step below be
    // a single call.
    auto exec = [db](const std::string& sql) {
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db) << "\n" << sql;
    };
    // Gives a non-empty value to each column that storeItems leaves unset, and to the ratio, which
    // is 0.0 in row 4. Otherwise an empty reading would prove nothing.
    exec("UPDATE T_FixtureItem_5 SET CId_7 = 'k' || id, CName_5 = 'n' || id, GeomID_43 = 40 + id, "
         "CRatio_5 = id + 0.5");
    std::vector<std::string> columns = {"CShape_5", "CCount_5", "CRatio_5",   "CLabel_5", "CName_5",
                                        "GeomID_43", "CPanelID_5", "CPanelID_6", "CId_7"};
    // Tells whether a member has its empty value. Any name not listed falls through to idText, so
    // CShape_5 must not be passed; it is first in columns, and the loop never drops it.
    auto emptyIn = [](const FixtureItemDAO& i, const std::string& column) {
        if (column == "CCount_5") return i.count == 0;
        if (column == "CRatio_5") return i.ratio == 0.0;
        if (column == "CLabel_5") return i.label.empty();
        if (column == "CName_5") return i.name.empty();
        if (column == "GeomID_43") return i.geomID == 0;
        if (column == "CPanelID_5") return i.panelID == 0;
        if (column == "CPanelID_6") return i.panelIDAgain == 0;
        return i.idText.empty();
    };
    std::vector<std::string> dropped;
    // Seven rounds, from nine columns down to two. Each drops the last one, starting with CId_7
    // and ending with CRatio_5.
    while (columns.size() > 2) {
        OwnedList<FixtureItemDAO> wider;
        ASSERT_EQ(FixtureItemDAO::FindAll(wider).code, 0);  // read with the column still there
        // Shows that the value was there just before the drop, so the empty reading afterwards is
        // due to the missing column.
        for (const FixtureItemDAO* i : wider) EXPECT_FALSE(emptyIn(*i, columns.back())) << columns.back();

        dropped.push_back(columns.back());
        columns.pop_back();
        // id is kept in every round, because the rows are still looked up by it.
        std::string kept = "id";
        for (const std::string& c : columns) kept += ", " + c;
        exec("CREATE TABLE T_Narrow AS SELECT " + kept + " FROM T_FixtureItem_5; DROP TABLE T_FixtureItem_5; "
             "ALTER TABLE T_Narrow RENAME TO T_FixtureItem_5;");

        OwnedList<FixtureItemDAO> narrower;
        ASSERT_EQ(FixtureItemDAO::FindAll(narrower).code, 0);
        ASSERT_EQ(narrower.size(), wider.size());
        for (const FixtureItemDAO* i : narrower) {
            // Checks every column dropped so far, not just the latest, so an older value can't
            // reappear in a later round.
            for (const std::string& c : dropped) EXPECT_TRUE(emptyIn(*i, c)) << c << " of id " << i->ID;
        }
        FixtureItemDAO* one = nullptr;
        // The lookup by ID is checked as well as FindAll, since both must notice the new layout.
        ASSERT_EQ(FixtureItemDAO::FindByID(ids[1], one).code, 0);
        ASSERT_NE(one, nullptr);
        for (const std::string& c : dropped) EXPECT_TRUE(emptyIn(*one, c)) << c << " by id";
        delete one;
    }
    sqlite3_close_v2(db);
}

TEST_F(FinderTest, ModelTablesUseTheMPrefix) {
    // Kind 2 is stored twice, so the search has to return two rows and leave out the one of kind
    // 1. Their width is 2 * 1.5 = 3.0.
    for (int kind : {1, 2, 2}) {
        FixtureShapeDAO s;
        s.kind = kind;
        s.width = kind * 1.5;
        ASSERT_EQ(s.save(0).code, 0);
    }
    OwnedList<FixtureShapeDAO> found;
    ASSERT_EQ(findRecordsByInt<FixtureShapeDAO>("_kind", 2, found).code, 0);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found.front()->width, 3.0);
}

TEST_F(FinderTest, ManyAttributesJoinWithAndOrOr) {
    storeItems();
    struct Case {
        const char* what;
        bool useOr;
        std::vector<std::string> attributes, ops, values;
        std::vector<int> counts;
    };
    // The three lists belong together by position. Panel 3 is in rows 1 and 3, and count 3 leaves
    // row 3; panel 5 or count 2 gives rows 4 and 2, returned in table order; ratios of at least 0
    // are in rows 1, 3 and 4, and a count below 4 removes row 4.
    const std::vector<Case> cases = {
        {"and", false, {"_panelID", "_count"}, {" = ", " = "}, {"3", "3"}, {3}},
        {"or", true, {"_panelID", "_count"}, {" = ", " = "}, {"5", "2"}, {2, 4}},
        {"no attribute: every row", false, {}, {}, {}, {1, 2, 3, 4}},
        {"comparison operators", false, {"_ratio", "_count"}, {" >= ", " < "}, {"0", "4"}, {1, 3}},
    };
    for (const Case& c : cases) {
        OwnedList<DAO> list;
        ResultMsg r = c.useOr
                          ? DAOFinder().findByManyOrAttr(kItem, c.attributes, c.ops, c.values, list, nullptr)
                          : DAOFinder().findByManyAndAttr(kItem, c.attributes, c.ops, c.values, list, nullptr);
        ASSERT_EQ(r.code, 0) << c.what << ": " << r.msg;
        EXPECT_EQ(countsOf(list), c.counts) << c.what;
    }
}

TEST_F(FinderTest, UnknownAttributeIsRefusedByTheServiceAndLogged) {
    storeItems();
    qemtest::LogCapture log;
    OwnedList<DAO> list;
    ResultMsg r = DAOFinder().findByOneAttr(kItem, "_nothing", "  =  ", "1", list, nullptr);
    EXPECT_NE(r.code, 0);
    // Code 1 is what the finder answers for arguments it refuses itself, so another code shows
    // that the failure came from the service.
    EXPECT_NE(r.code, 1);
    EXPECT_TRUE(list.empty());
    // The logged place is the table's name directly followed by the method's name, and the logged
    // text is the message returned to the caller.
    EXPECT_TRUE(log.hasError("T_FixtureItem_5DAOFinder::findByOneAttr()", r.msg));

    // The typed integer finder answers and logs the same.
    qemtest::LogCapture typedLog;
    OwnedList<FixtureItemDAO> typed;
    ResultMsg t = findRecordsByInt<FixtureItemDAO>("_nothing", 1, typed);
    EXPECT_EQ(t.code, r.code);
    EXPECT_EQ(t.msg, r.msg);
    EXPECT_TRUE(typed.empty());
    EXPECT_TRUE(typedLog.hasError("T_FixtureItem_5DAOFinder::findByOneAttr()", r.msg));
}

TEST_F(FinderTest, BadArgumentsRunNoQuery) {
    // With rows in the table, an empty list means that the call was refused, not that there was
    // nothing to find.
    storeItems();
    using Finder = std::function<ResultMsg(std::list<DAO*>&)>;
    const std::vector<std::pair<const char*, Finder>> cases = {
        {"empty attribute",
         [](std::list<DAO*>& l) { return DAOFinder().findByOneAttr(kItem, "", " = ", "1", l, nullptr); }},
        {"empty attribute among many",
         [](std::list<DAO*>& l) {
             return DAOFinder().findByManyAndAttr(kItem, {"_count", ""}, {" = ", " = "}, {"1", "1"}, l, nullptr);
         }},
        {"fewer operators",
         [](std::list<DAO*>& l) {
             return DAOFinder().findByManyAndAttr(kItem, {"_count", "_ratio"}, {" = "}, {"1", "1"}, l, nullptr);
         }},
        {"more values",
         [](std::list<DAO*>& l) {
             return DAOFinder().findByManyOrAttr(kItem, {"_count"}, {" = "}, {"1", "2"}, l, nullptr);
         }},
    };
    for (const auto& c : cases) {
        qemtest::LogCapture log;
        OwnedList<DAO> list;
        ResultMsg r = c.second(list);
        EXPECT_EQ(r.code, 1) << c.first;
        EXPECT_NE(r.msg.find(kItem), std::string::npos) << c.first << ": " << r.msg;
        EXPECT_TRUE(list.empty()) << c.first;
        // Refused arguments leave no log line, unlike an unknown attribute, which reaches the
        // service and is logged.
        EXPECT_TRUE(log.lines.empty()) << c.first;
    }
}

TEST_F(FinderTest, ASinkWithoutItsCallbackIsRefused) {
    storeItems();
    DAOFinder::Sink empty;  // take left unset
    using Finder = std::function<ResultMsg()>;
    const std::vector<std::pair<const char*, Finder>> cases = {
        {"findAll", [&] { return DAOFinder().findAll(kItem, empty, nullptr); }},
        {"findByOneAttr", [&] { return DAOFinder().findByOneAttr(kItem, "_count", " = ", "1", empty, nullptr); }},
        {"findByManyAndAttr",
         [&] { return DAOFinder().findByManyAndAttr(kItem, {"_count"}, {" = "}, {"1"}, empty, nullptr); }},
        {"findByIntAttr", [&] { return DAOFinder().findByIntAttr(kItem, "_count", 1, empty, nullptr); }},
    };
    for (const auto& c : cases) {
        ResultMsg r = c.second();
        EXPECT_EQ(r.code, kCodeRefused) << c.first;
        EXPECT_NE(r.msg.find("take"), std::string::npos) << c.first << ": " << r.msg;
    }
}

TEST_F(FinderTest, UnknownClassNameIsAFailureNamingTheClass) {
    storeItems();
    OwnedList<DAO> list;
    ResultMsg r = DAOFinder().findAll("NoSuchDAO", list, nullptr);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.msg.find("NoSuchDAO"), std::string::npos) << r.msg;
    EXPECT_TRUE(list.empty());

    DAO* out = new FixtureItemDAO();
    r = DAOFinder().findByID("NoSuchDAO", ids[0], out);
    EXPECT_EQ(r.code, 1);
    // The pointer is cleared on this failure too, so the caller is not left with the object it
    // passed in.
    EXPECT_EQ(out, nullptr);

    DAO* proto = nullptr;
    r = DAO::CreateInstancePtr("NoSuchDAO", proto);
    // Making an object of an unknown class succeeds with a null pointer; it is the finders that
    // turn this into code 1.
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(proto, nullptr);
}

TEST_F(FinderTest, MissingPluginFailsEveryFinder) {
    storeItems();
    const std::string empty = dir.file("no-plugin/");
    // The folder exists but is empty, so the failure is that of a missing plug-in and not of a
    // missing folder.
    ASSERT_EQ(FolderHelper::createDirFolder(empty), 0);
    fixture::ScopedEnv env("QEM_PLUGIN_DIR", empty);
    const std::string expected = "获取libQEM_DataCreator.so失败";

    using Finder = std::function<ResultMsg(std::list<DAO*>&)>;
    // Wraps every finder in one signature. The ones that return a pointer or a typed list pass
    // what they found on to the common list, so the check for an empty list covers them as well.
    const std::vector<std::pair<const char*, Finder>> cases = {
        {"findAll", [](std::list<DAO*>& l) { return DAOFinder().findAll(kItem, l, nullptr); }},
        {"findByOneAttr",
         [](std::list<DAO*>& l) { return DAOFinder().findByOneAttr(kItem, "_count", " = ", "1", l, nullptr); }},
        {"findByManyAndAttr",
         [](std::list<DAO*>& l) { return DAOFinder().findByManyAndAttr(kItem, {}, {}, {}, l, nullptr); }},
        {"findByManyOrAttr",
         [](std::list<DAO*>& l) { return DAOFinder().findByManyOrAttr(kItem, {}, {}, {}, l, nullptr); }},
        {"findByID",
         [this](std::list<DAO*>& l) {
             DAO* out = nullptr;
             ResultMsg r = DAOFinder().findByID(kItem, ids[0], out);
             if (out != nullptr) l.push_back(out);
             return r;
         }},
        {"typed FindAll",
         [](std::list<DAO*>& l) {
             std::list<FixtureItemDAO*> typed;
             ResultMsg r = FixtureItemDAO::FindAll(typed);
             l.insert(l.end(), typed.begin(), typed.end());
             return r;
         }},
        {"single-row FindAll",
         [](std::list<DAO*>& l) {
             // This class's FindAll gives a single object through a pointer instead of filling a
             // list.
             FixtureCounterDAO* out = nullptr;
             ResultMsg r = FixtureCounterDAO::FindAll(out);
             if (out != nullptr) l.push_back(out);
             return r;
         }},
    };
    for (const auto& c : cases) {
        qemtest::LogCapture log;
        OwnedList<DAO> list;
        ResultMsg r = c.second(list);
        EXPECT_EQ(r.code, 1) << c.first;
        EXPECT_EQ(r.msg, expected) << c.first;
        EXPECT_TRUE(list.empty()) << c.first;
        EXPECT_TRUE(log.lines.empty()) << c.first;
    }
    DAO* proto = nullptr;
    ResultMsg r = DAO::CreateInstancePtr(kItem, proto);
    // A missing plug-in is an error here, whereas an unknown class with the plug-in present gives
    // code 0; the pointer is null in both cases.
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.msg, expected);
    EXPECT_EQ(proto, nullptr);
}

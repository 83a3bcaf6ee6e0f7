// Every framework operation when the database of its class is not open.
#include "FrameworkFixture.h"

#include "DAOFinder.h"

#include <functional>

namespace {

// These texts are compared whole, with both the returned message and the logged error, so a change
// of wording in the framework must be repeated here.
const char* const kNoWork = "no current work database is open";
const char* const kNoConfig = "no config database is open";
const char* const kNoProjectManage = "no project-management database is open";

// One row of the refusal table: a call to make and the message it must fail with. The row keeps
// bare pointers, so both texts must outlive it, as string literals do.
struct Operation {
    const char* what;
    const char* database;  // the message expected
    // Runs the operation; sets `touched` when it changed what it was given.
    std::function<ResultMsg(bool& touched)> run;
};

// Builds a save of a fresh record of class T. The lambda runs after this function has returned, so
// it captures id and noCommit by value. A save that gave the record a new ID before failing would
// show as touched: starting at -1, an ID of 1 afterwards sets it.
template <class T>
Operation saveOf(const char* what, const char* database, int id, int noCommit) {
    return {what, database, [id, noCommit](bool& touched) {
                T record;
                record.ID = id;
                ResultMsg r = record.save(noCommit);
                touched = record.ID != id;
                return r;
            }};
}

// The operations on work-database records.
std::vector<Operation> workOperations() {
    return {
        saveOf<FixtureItemDAO>("save, new record", kNoWork, -1, 0),
        saveOf<FixtureItemDAO>("save, stored record", kNoWork, 5, 1),
        saveOf<FixtureCounterDAO>("single-row save", kNoWork, -1, 0),
        {"delself", kNoWork,
         [](bool& touched) {
             FixtureItemDAO r;
             r.ID = 5;
             ResultMsg m = r.delself(0);
             touched = r.ID != 5;
             return m;
         }},
        {"delAll", kNoWork, [](bool&) { return FixtureItemDAO().delAll(0); }},
        {"FindAll", kNoWork,
         [](bool& touched) {
             // The list starts with one item so that a change in either direction shows: clearing
             // it gives size 0, appending a record gives 2.
             OwnedList<FixtureItemDAO> list;
             list.push_back(new FixtureItemDAO());
             ResultMsg r = FixtureItemDAO::FindAll(list);
             touched = list.size() != 1;
             return r;
         }},
        {"FindByID", kNoWork,
         [](bool& touched) {
             FixtureItemDAO mine;
             // The pointer starts at a local object rather than null, so a finder that resets it
             // to null on failure is noticed as well as one that stores a result.
             FixtureItemDAO* out = &mine;
             ResultMsg r = FixtureItemDAO::FindByID(1, out);
             touched = out != &mine;
             return r;
         }},
        {"single-row FindAll", kNoWork,
         [](bool& touched) {
             FixtureCounterDAO mine;
             FixtureCounterDAO* out = &mine;
             ResultMsg r = FixtureCounterDAO::FindAll(out);
             touched = out != &mine;
             return r;
         }},
        {"findByID", kNoWork,
         [](bool& touched) {
             DAO* out = nullptr;
             ResultMsg r = DAOFinder().findByID("FixtureItemDAO", 1, out);
             // Read before the delete, which frees a result if one came back after all and does
             // nothing on null.
             touched = out != nullptr;
             delete out;
             return r;
         }},
        {"findByOneAttr", kNoWork,
         [](bool& touched) {
             OwnedList<FixtureItemDAO> list;
             ResultMsg r = findRecordsByInt<FixtureItemDAO>("_count", 1, list);
             touched = !list.empty();
             return r;
         }},
        {"findByManyAndAttr", kNoWork,
         [](bool& touched) {
             OwnedList<DAO> list;
             ResultMsg r = DAOFinder().findByManyAndAttr("FixtureItemDAO", {"_count"}, {" = "}, {"1"},
                                                          list, nullptr);
             touched = !list.empty();
             return r;
         }},
        {"findByManyOrAttr", kNoWork,
         [](bool& touched) {
             OwnedList<DAO> list;
             // With no conditions at all the call must still report the closed database, just as
             // the searches with conditions do.
             ResultMsg r = DAOFinder().findByManyOrAttr("FixtureItemDAO", {}, {}, {}, list, nullptr);
             touched = !list.empty();
             return r;
         }},
    };
}

// Runs each operation and expects code 1, the exact message, untouched arguments and an Error line
// with the same text. The checks are EXPECTs labelled with the operation's name, so one failure
// does not hide the rest.
void expectRefused(const std::vector<Operation>& operations) {
    for (const Operation& op : operations) {
        // A new capture for each operation, so an error logged by an earlier one cannot satisfy
        // the check for this one.
        qemtest::LogCapture log;
        bool touched = false;
        ResultMsg r = op.run(touched);
        EXPECT_EQ(r.code, 1) << op.what;
        EXPECT_EQ(r.msg, op.database) << op.what;
        EXPECT_FALSE(touched) << op.what;
        bool logged = false;
        for (const LogLine& l : log.lines) logged = logged || (l.kind == LogLine::Error && l.text == op.database);
        EXPECT_TRUE(logged) << op.what;
    }
}

// Has a temporary directory but opens no database, whereas the class below starts with config,
// project-management and work databases in use.
class NoDatabaseTest : public qemtest::TempDirTest {};
class ClosedWorkDatabaseTest : public fixture::DatabaseTest {};

}  // namespace

TEST_F(NoDatabaseTest, BeforeAnyFacadeEveryOperationFails) {
    // Guards the precondition: a work database left open by another test would make the refusals
    // below meaningless.
    ASSERT_EQ(HarboraNew::getCurrentWorkDBIDM(), nullptr);
    std::vector<Operation> operations = workOperations();
    operations.push_back(saveOf<FixtureTermDAO>("config record save", kNoConfig, -1, 0));
    operations.push_back({"config record delAll", kNoConfig, [](bool&) { return FixtureTermDAO().delAll(0); }});
    operations.push_back({"config record FindAll", kNoConfig, [](bool& touched) {
                              OwnedList<FixtureTermDAO> list;
                              ResultMsg r = FixtureTermDAO::FindAll(list);
                              touched = !list.empty();
                              return r;
                          }});
    operations.push_back(saveOf<FixtureOpenedDAO>("project-management record save", kNoProjectManage, -1, 0));
    operations.push_back({"project-management record delself", kNoProjectManage, [](bool&) {
                              FixtureOpenedDAO r;
                              r.ID = 3;
                              return r.delself(0);
                          }});
    expectRefused(operations);
}

TEST_F(ClosedWorkDatabaseTest, WorkRecordsFailWhileTheOthersWork) {
    // A path of blanks is accepted with code 0 and leaves no current work database, while the
    // facade from SetUp stays alive. This separates a closed work database from having no facade.
    ResultMsg r = HarboraNew::setCurrentWorkDB("   ", 1);
    ASSERT_EQ(r.code, 0) << r.msg;
    ASSERT_EQ(HarboraNew::getCurrentWorkDBIDM(), nullptr);
    expectRefused(workOperations());

    // Config and project-management records must still save here, which shows that the refusal
    // depends on the database a record class belongs to. Each test writes its own config database,
    // so exactly one term is found.
    FixtureTermDAO term;
    term.cName = "钢";
    ASSERT_EQ(term.save(0).code, 0);
    FixtureOpenedDAO opened;
    opened.path = "/p";
    ASSERT_EQ(opened.save(0).code, 0);
    OwnedList<FixtureTermDAO> terms;
    ASSERT_EQ(FixtureTermDAO::FindAll(terms).code, 0);
    ASSERT_EQ(terms.size(), 1u);
    EXPECT_EQ(terms.front()->cName, "钢");
}

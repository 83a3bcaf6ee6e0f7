// Record classes and the database set-up shared by the framework tests.
//
// The fixture classes are registered like any record class, so the plug-in
// creates them and the config database written in each test holds their
// tables. They are not part of the library: the config database that the
// build writes does not know them.
#pragma once

#include "ConfigModelBuilder.h"
#include "HarboraNew.h"
#include "OwnedList.h"
#include "Record.h"
#include "TestSupport.h"

#include <cstdlib>
#include <list>
#include <memory>
#include <set>
#include <string>

// Counts the live objects that hold one, so tests can see deletions.
struct LiveCount {
    static int live;
    LiveCount() { ++live; }
    LiveCount(const LiveCount&) { ++live; }
    LiveCount& operator=(const LiveCount&) = default;
    ~LiveCount() { --live; }
};

// Work-database record with integer, real, text and name columns, a column
// without the "C" prefix, two columns of one stem and a text column "CId_7"
// whose map key is "_id"; plus a BLOB column in its table.
class FixtureItemDAO : public subDBDAO {
public:
    int count = 0;
    double ratio = 0.0;
    std::string label;
    int geomID = 0;
    int panelID = 0;
    int panelIDAgain = 0;
    std::string idText;
    LiveCount alive;

    FixtureItemDAO() { name = ""; }
    QEM_RECORD(FixtureItemDAO)
};
QEM_MAPPER(FixtureItemMapper, FixtureItemDAO, subDBMapper)

// Single-row work-database record, no name column.
class FixtureCounterDAO : public subDBDAO {
public:
    int value = 0;
    std::string note;
    QEM_SINGLE_ROW_RECORD(FixtureCounterDAO)
};
QEM_MAPPER(FixtureCounterMapper, FixtureCounterDAO, subDBMapper)

// Work-database record of a "T_M_" table, whose columns start with "M".
class FixtureShapeDAO : public subDBDAO {
public:
    double width = 0.0;
    int kind = 0;
    QEM_RECORD(FixtureShapeDAO)
};
QEM_MAPPER(FixtureShapeMapper, FixtureShapeDAO, subDBMapper)

// Config-database record.
class FixtureTermDAO : public dataDictionaryDAO {
public:
    std::string cName;
    int code = 0;
    QEM_RECORD(FixtureTermDAO)
};
QEM_MAPPER(FixtureTermMapper, FixtureTermDAO, subDBMapper)

// Project-management record.
class FixtureOpenedDAO : public totalDAO {
public:
    std::string path;
    QEM_RECORD(FixtureOpenedDAO)
};
QEM_MAPPER(FixtureOpenedMapper, FixtureOpenedDAO, totalMapper)

namespace fixture {

// Names of the record classes above.
const std::set<std::string>& classNames();

using qemtest::ScopedEnv;

// The first log message with `prefix`, its index in `lines`, or -1.
int messageIndex(const qemtest::LogCapture& log, const std::string& prefix);

// A config database holding every registered record class, a facade on it
// and a new project file as the current work database.
class DatabaseTest : public qemtest::TempDirTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the config database (which has no work-database tables) the
    // current work database again.
    void useConfigAsWorkDB();
    // Whether the current work database's session holds uncommitted writes.
    static bool workHasPendingWrites();

    std::string configPath;
    std::string workPath;
    std::unique_ptr<HarboraNew> facade;
};

}  // namespace fixture

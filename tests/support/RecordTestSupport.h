// Helpers for record-class tests: a fresh project file as the current work
// database, records built from column values (no member names needed), and a
// connection of the test's own to look at what is committed in the file.
#pragma once

#include "FacadeFixture.h"
#include "TestSupport.h"

#include "DAO.h"
#include "HarboraNew.h"
#include "OwnedList.h"

#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace qemtest {

// A column of a row: name and value text, in write order.
using ColumnValues = std::vector<std::pair<std::string, std::string>>;

// A new default-constructed record of a registered class (null when unknown).
std::unique_ptr<DAO> newRecord(const std::string& className);
// A new record of the class whose columns hold the defaults except `values`
// (column name -> value text), built through the class's own mapper.
std::unique_ptr<DAO> recordWith(const std::string& className,
                                const std::map<std::string, std::string>& values);
// Saves recordWith(className, values) and answers its new id (-1 and a test
// failure when the save fails or, with `noCommit` 0, gives no id).
int saveRecord(const std::string& className, const std::map<std::string, std::string>& values,
               int noCommit = 0);
// The record's columns as its mapper writes them.
ColumnValues columnsOf(DAO& record);
// The value of one column as the mapper writes it ("" when there is none).
std::string columnOf(DAO& record, const std::string& column);

// Runs `sql` on the file through a connection of the test's own.
void execOnFile(const std::string& path, const std::string& sql);

// A connection of the test's own holding a read transaction on a file while
// it lives: to the library it is another process's, so a commit of writes
// pending on that file waits for it and then fails busy. The wait is cut to
// `waitMs` meanwhile (the default is seconds).
class ReadLock {
public:
    explicit ReadLock(const std::string& path, int waitMs = 50);
    ~ReadLock();
    ReadLock(const ReadLock&) = delete;
    ReadLock& operator=(const ReadLock&) = delete;

private:
    sqlite3* db_ = nullptr;
    int previousWaitMs_;
};

// The facade up on a copy of the build's config database in the test's folder,
// and a new project file of the newest "M_ProjectData" model as the current
// work database.
class WorkDBTest : public FacadeTest {
protected:
    void SetUp() override;

    // Closes the work database, runs `sql` on the file, and opens it again.
    void alterWorkFile(const std::string& sql);
    // What a connection of its own sees committed in the work file.
    int committedCount(const std::string& table, const std::string& where = "");
    // The SQLite storage type ("integer", "real", "text") of each column of
    // committed row `id`, in the order asked, in `file` (the work file when
    // empty).
    std::vector<std::string> committedTypes(const std::string& table,
                                            const std::vector<std::string>& columns, int id,
                                            const std::string& file = "");

    std::string workFile;
};

}  // namespace qemtest

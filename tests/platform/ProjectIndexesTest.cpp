// The columns that the record classes flag in their schema tables (the
// integer columns their finders and parent deletes select on) are indexed in
// the files made from the built config database.
#include "FacadeFixture.h"

#include "HarboraNew.h"
#include "Record.h"

#include <sqlite3.h>

#include <set>
#include <string>
#include <vector>

using qemtest::FacadeTest;

namespace {

// Rows of one query on a file of its own connection, columns joined by "|".
std::vector<std::string> query(const std::string& path, const std::string& sql) {
    std::vector<std::string> out;
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) out.push_back(sqlite3_errmsg(db));
    while (st != nullptr && sqlite3_step(st) == SQLITE_ROW) {
        std::string row;
        for (int i = 0; i < sqlite3_column_count(st); ++i) {
            if (i > 0) row += "|";
            row += reinterpret_cast<const char*>(sqlite3_column_text(st, i));
        }
        out.push_back(row);
    }
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    return out;
}

// "table|column" of every single-column index the service made in a file.
std::set<std::string> serviceIndexes(const std::string& path) {
    std::vector<std::string> rows =
        query(path, "SELECT m.tbl_name, i.name FROM sqlite_master m, pragma_index_info(m.name) i "
                    "WHERE m.type = 'index' AND m.name = 'HBR_idx_' || m.tbl_name || '__' || i.name");
    return std::set<std::string>(rows.begin(), rows.end());
}

// "table|column" of every flagged column of the work-database classes.
std::set<std::string> flaggedColumns() {
    std::set<std::string> flagged;
    for (const RecordInfo* info : RecordRegistry::all()) {
        if (info->daoType != 2) continue;
        for (const ColumnInfo& c : info->columns)
            if (c.indexed) flagged.insert(info->tableName + "|" + c.name);
    }
    return flagged;
}

}  // namespace

TEST_F(FacadeTest, NewProjectAndTaskFilesIndexEveryFlaggedColumn) {
    const std::set<std::string> flagged = flaggedColumns();
    // The parents that the section model's finders and deletes select on.
    for (const char* parent : {"T_D2_LongPanel_27|CSectionID_27", "T_D2_LongPlate_27|CPanelID_27",
                               "T_D2_LongStiffener_27|CPanelID_27", "T_D2_LongHole_70|CLongPanelID_70",
                               "T_D2_TransPanel_34|CSectionID_34", "T_D2_TransPlate_43|CPanelID_43",
                               "T_D2_TransStiffener_27|CPanelID_27", "T_D2_TransHole_65|CTransPanelID_65"})
        EXPECT_EQ(flagged.count(parent), 1u) << parent;

    for (const char* model : {"M_ProjectData", "TD"}) {
        const std::string file = std::string(model) + ".hbr";
        ResultMsg r = HarboraNew::createNewHBR(model, file, dir.path(), "indexes");
        ASSERT_EQ(r.code, 0) << r.msg;
        EXPECT_EQ(serviceIndexes(dir.file(file)), flagged) << model;
    }

    // A finder's selection uses its index.
    const std::vector<std::string> plan =
        query(dir.file("M_ProjectData.hbr"),
              "EXPLAIN QUERY PLAN SELECT * FROM \"T_D2_LongPlate_27\" WHERE \"CPanelID_27\" = 3 ORDER BY id");
    ASSERT_FALSE(plan.empty());
    EXPECT_NE(plan.front().find("USING INDEX HBR_idx_T_D2_LongPlate_27__CPanelID_27"), std::string::npos)
        << plan.front();
}

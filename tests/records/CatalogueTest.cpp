// Every record class of the catalogue against its transcribed table: the
// class is registered, a new record writes exactly the listed columns with
// their type codes in the listed order under the listed table, its name and
// defaults are as listed, and distinct values in every column come back
// unchanged through the plug-in's finders from a project file (config-database
// classes: from the test's copy of the config database).
#include "Catalogue.h"
#include "RecordTestSupport.h"

#include "DAOFinder.h"
#include "HBRTypes.h"
#include "Mapper.h"
#include "Record.h"
#include "StringHelper.h"

#include <algorithm>
#include <climits>
#include <map>
#include <set>

namespace qemtest {
void PrintTo(const CatalogueEntry& e, std::ostream* os) { *os << e.className; }
}  // namespace qemtest

namespace {

using qemtest::CatalogueEntry;
using qemtest::ColumnValues;

// Map-data key of a column: "_" + the name less its first character and its
// final "_" and number, first character lowered ("GeomID_43" gives "_eomID").
std::string mapKey(const std::string& column) {
    std::string rest = column.substr(1);
    const size_t cut = rest.rfind('_');
    if (cut != std::string::npos) rest.resize(cut);
    if (!rest.empty() && rest[0] >= 'A' && rest[0] <= 'Z') rest[0] = static_cast<char>(rest[0] - 'A' + 'a');
    return "_" + rest;
}

bool isNameColumn(const std::string& column) {
    if (column.rfind("CName_", 0) != 0 || column.size() == 6) return false;
    return column.find_first_not_of("0123456789", 6) == std::string::npos;
}

std::string zeroOf(int type) {
    if (type == 1) return "0";
    if (type == 3) return StringHelper::doubleTostring(0.0);
    return "";
}

// A value for every column, none equal to another or to a default: integers
// at both ends of the 32-bit range, reals that need every digit, texts with
// quote, separators and Chinese characters. The older column of a retyped
// pair holds zero, which the reader leaves where it is.
ColumnValues distinctValues(const CatalogueEntry& e) {
    static const double reals[] = {0.1 + 0.2, 1e-300, -1.7976931348623157e308, 2.2250738585072014e-308,
                                   123456.78901234567, -2.5e-10, 1.0 / 3.0};
    ColumnValues out;
    int ints = 0, dbls = 0;
    for (size_t k = 0; k < e.columns.size(); ++k) {
        const auto& [column, type] = e.columns[k];
        std::string v;
        if (std::find(e.carriedOver.begin(), e.carriedOver.end(), column) != e.carriedOver.end()) {
            v = zeroOf(type);
        } else if (type == 1) {
            if (ints == 0) v = StringHelper::int2String(INT_MAX);
            else if (ints == 1) v = StringHelper::int2String(INT_MIN);
            else v = StringHelper::int2String((ints % 2 ? -1 : 1) * (1000003 * ints + 7));
            ++ints;
        } else if (type == 3) {
            const size_t n = sizeof(reals) / sizeof(reals[0]);
            double d = dbls < static_cast<int>(n) ? reals[dbls] : (dbls + 0.1) * 1e5 / 7.0;
            v = StringHelper::doubleTostring(d);
            ++dbls;
        } else {
            v = "it's; a,b 中文「" + column + "」 ";
        }
        out.emplace_back(column, v);
    }
    return out;
}

class CatalogueTest : public qemtest::WorkDBTest,
                      public ::testing::WithParamInterface<CatalogueEntry> {};

TEST_P(CatalogueTest, SchemaNameAndDefaults) {
    const CatalogueEntry& e = GetParam();
    const RecordInfo* info = RecordRegistry::find(e.className);
    ASSERT_NE(nullptr, info) << e.className << " is not registered";
    EXPECT_EQ(e.tableName, info->tableName);

    std::unique_ptr<DAO> record = qemtest::newRecord(e.className);
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(e.className, record->GetDAOClassName());
    EXPECT_EQ(-1, record->ID);
    EXPECT_EQ(e.name, record->name);

    std::unique_ptr<Mapper> mapper(record->createMapper());
    ASSERT_NE(nullptr, mapper);
    EXPECT_EQ(e.tableName, mapper->tableName);
    ITableData row;
    ASSERT_EQ(0, mapper->toTableData(row, record.get()));
    EXPECT_EQ(e.tableName, row.tableName);
    ASSERT_EQ(static_cast<int>(e.columns.size()), row.colCount);
    for (int k = 0; k < row.colCount; ++k) {
        EXPECT_EQ(e.columns[k].first, row.colNames[k]) << "slot " << k;
        EXPECT_EQ(e.columns[k].second, row.colTypes[k]) << row.colNames[k];
    }
    ASSERT_EQ(e.columns.size(), info->columns.size());
    for (size_t k = 0; k < e.columns.size(); ++k) {
        EXPECT_EQ(e.columns[k].first, info->columns[k].name);
        EXPECT_EQ(e.columns[k].second, info->columns[k].type);
    }

    // Defaults: the listed ones, the name on the name column, zero elsewhere.
    std::map<std::string, std::string> expected{{"_ID", "-1"}};
    for (const auto& [column, type] : e.columns)
        expected.emplace(mapKey(column), isNameColumn(column) ? e.name : zeroOf(type));
    for (const auto& [key, value] : e.defaults) {
        ASSERT_EQ(1u, expected.count(key)) << "default of no column: " << key;
        expected[key] = value;
    }
    std::map<std::string, std::string> data;
    ASSERT_EQ(0, record->toMapData(data).code);
    EXPECT_EQ(expected, data);
}

TEST_P(CatalogueTest, EveryColumnRoundTripsThroughAProjectFile) {
    const CatalogueEntry& e = GetParam();
    const ColumnValues values = distinctValues(e);
    std::unique_ptr<DAO> record = qemtest::recordWith(e.className, {values.begin(), values.end()});
    ASSERT_NE(nullptr, record);
    ASSERT_EQ(values, qemtest::columnsOf(*record)) << "the mapper does not carry every column";

    // The base save writes the row exactly as the mapper makes it; overrides
    // (single-row records, projects) add rules of their own, tested apart.
    ResultMsg saved = record->DAO::save(0);
    ASSERT_EQ(0, saved.code) << saved.msg;
    ASSERT_GT(record->ID, 0);

    // Work-database classes land in the project file, config-database ones
    // in the test's copy of the config database.
    if (record->daoType == 2 || record->daoType == 0) {
        std::vector<std::string> columns;
        std::vector<std::string> types;
        for (const auto& [column, type] : e.columns) {
            columns.push_back(column);
            types.push_back(type == 1 ? "integer" : type == 3 ? "real" : "text");
        }
        EXPECT_EQ(types, committedTypes(e.tableName, columns, record->ID,
                                        record->daoType == 0 ? configPath : workFile));
    }

    DAO* found = nullptr;
    ResultMsg byId = DAOFinder().findByID(e.className, record->ID, found);
    std::unique_ptr<DAO> foundOwner(found);
    ASSERT_EQ(0, byId.code) << byId.msg;
    ASSERT_NE(nullptr, found);
    EXPECT_EQ(e.className, found->GetDAOClassName());
    EXPECT_EQ(record->ID, found->ID);
    EXPECT_EQ(values, qemtest::columnsOf(*found));

    OwnedList<DAO> all;
    ResultMsg listed = DAOFinder().findAll(e.className, all, nullptr);
    ASSERT_EQ(0, listed.code) << listed.msg;
    DAO* mine = nullptr;
    for (DAO* o : all)
        if (o->ID == record->ID) mine = o;
    ASSERT_NE(nullptr, mine);
    EXPECT_EQ(values, qemtest::columnsOf(*mine));
}

INSTANTIATE_TEST_SUITE_P(Records, CatalogueTest, ::testing::ValuesIn(qemtest::CatalogueFamily::all()),
                         [](const ::testing::TestParamInfo<CatalogueEntry>& p) { return p.param.className; });

TEST(Catalogue, ListsEveryRegisteredClassOnce) {
    std::set<std::string> listed;
    for (const CatalogueEntry& e : qemtest::CatalogueFamily::all())
        EXPECT_TRUE(listed.insert(e.className).second) << "listed twice: " << e.className;
    for (const RecordInfo* info : RecordRegistry::all())
        EXPECT_EQ(1u, listed.count(info->className)) << "not in the catalogue: " << info->className;
}

}  // namespace

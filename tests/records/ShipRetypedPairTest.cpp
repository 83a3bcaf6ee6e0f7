// Quantities kept in an older and a newer column of another type: rows put
// into a real work file by another writer are read with a non-zero older
// value carried into the newer member, and saving what was read writes 0 to
// the older column.
#include "RecordTestSupport.h"

#include "DAOFinder.h"
#include "StringHelper.h"
#include "WebFrameTableDAO.h"

#include <list>
#include <map>
#include <memory>
#include <string>

namespace {

struct RetypedCase {
    const char* className;
    const char* table;
    const char* older;
    const char* newer;
    const char* storedOlder;  // SQL literals as another writer stores them
    const char* storedNewer;
    std::string readOlder;    // the members after reading, as the mapper writes them
    std::string readNewer;
};

std::string real(double v) { return StringHelper::doubleTostring(v); }

const RetypedCase kCases[] = {
    // integer to real
    {"WebFrameTableDAO", "T_WebFrameTable_33", "CSpaceNumBetweenFrames_33", "CSpaceNumBetweenFrames_39",
     "4", "0", "0", real(4.0)},
    {"WebFrameTableDAO", "T_WebFrameTable_33", "CSpaceNumBetweenFrames_33", "CSpaceNumBetweenFrames_39",
     "0", "2.5", "0", real(2.5)},
    {"WebFrameTableDAO", "T_WebFrameTable_33", "CSpaceNumBetweenFrames_33", "CSpaceNumBetweenFrames_39",
     "3", "2.5", "0", real(3.0)},
    {"WebFrameTableDAO", "T_WebFrameTable_33", "CSpaceNumBetweenFrames_33", "CSpaceNumBetweenFrames_39",
     "-2", "0", "0", real(-2.0)},
    {"WebFrameTableDAO", "T_WebFrameTable_33", "CSpaceNumBetweenFrames_33", "CSpaceNumBetweenFrames_39",
     "2147483647", "1", "0", real(2147483647.0)},
    {"BCBHFrDefTableDAO", "T_BCBHFrDefTable_33", "CCorDepth_33", "CCorDepth_double_53",
     "5", "1.5", "0", real(5.0)},
    {"BCBHFrDefTableDAO", "T_BCBHFrDefTable_33", "CCorDepth_33", "CCorDepth_double_53",
     "0", "1.5", "0", real(1.5)},
    {"BCBHFrDefTableDAO", "T_BCBHFrDefTable_33", "CCorDepth_33", "CCorDepth_double_53",
     "0", "-0.25", "0", real(-0.25)},
    // real to integer, truncated toward zero
    {"BhdFrDefTableDAO", "T_BhdFrDefTable_1", "CHgirderNum_30", "CHgirderNum_int_53",
     "2.7", "0", real(0.0), "2"},
    {"BhdFrDefTableDAO", "T_BhdFrDefTable_1", "CHgirderNum_30", "CHgirderNum_int_53",
     "-1.5", "0", real(0.0), "-1"},
    {"BhdFrDefTableDAO", "T_BhdFrDefTable_1", "CHgirderNum_30", "CHgirderNum_int_53",
     "0", "5", real(0.0), "5"},
    {"BhdFrDefTableDAO", "T_BhdFrDefTable_1", "CHgirderNum_30", "CHgirderNum_int_53",
     "3.0", "4", real(0.0), "3"},
    {"BhdFrDefTableDAO", "T_BhdFrDefTable_1", "CHgirderNum_30", "CHgirderNum_int_53",
     "0.4", "4", real(0.0), "0"},
    // out of the 32-bit range: the nearest end of it
    {"BhdFrDefTableDAO", "T_BhdFrDefTable_1", "CHgirderNum_30", "CHgirderNum_int_53",
     "1e12", "0", real(0.0), "2147483647"},
    {"BhdFrDefTableDAO", "T_BhdFrDefTable_1", "CHgirderNum_30", "CHgirderNum_int_53",
     "-1e12", "0", real(0.0), "-2147483648"},
};

class ShipRetypedPairTest : public qemtest::WorkDBTest {};

TEST_F(ShipRetypedPairTest, ANonZeroOlderValueIsCarriedIntoTheNewerMember) {
    std::string sql;
    for (const RetypedCase& c : kCases) {
        sql += std::string("INSERT INTO \"") + c.table + "\" (\"" + c.older + "\", \"" + c.newer + "\") VALUES (" +
               c.storedOlder + ", " + c.storedNewer + ");";
    }
    alterWorkFile(sql);

    // Rows of each table come back in the order they were put in.
    std::map<std::string, OwnedList<DAO>> found;
    std::map<std::string, std::list<DAO*>::iterator> next;
    for (const RetypedCase& c : kCases) {
        if (found.count(c.className)) continue;
        ResultMsg r = DAOFinder().findAll(c.className, found[c.className], nullptr);
        ASSERT_EQ(0, r.code) << r.msg;
        next[c.className] = found[c.className].begin();
    }
    for (const RetypedCase& c : kCases) {
        SCOPED_TRACE(std::string(c.className) + " " + c.storedOlder + "/" + c.storedNewer);
        ASSERT_NE(found[c.className].end(), next[c.className]);
        DAO& record = **next[c.className]++;
        EXPECT_EQ(c.readOlder, qemtest::columnOf(record, c.older));
        EXPECT_EQ(c.readNewer, qemtest::columnOf(record, c.newer));

        // Saved as read: the older column now holds 0, the newer the carried value.
        ResultMsg saved = record.save(0);
        ASSERT_EQ(0, saved.code) << saved.msg;
        const std::string row = "id = " + std::to_string(record.ID);
        EXPECT_EQ(1, committedCount(c.table, row + " AND \"" + c.older + "\" = 0"));
        EXPECT_EQ(1, committedCount(c.table, row + " AND \"" + c.newer + "\" = " + c.readNewer));
    }
}

TEST_F(ShipRetypedPairTest, TheWriterWritesBothMembersAsTheyAre) {
    // Only reading moves a value: a record built in memory keeps both.
    std::unique_ptr<DAO> zone = qemtest::newRecord("WebFrameTableDAO");
    auto& z = static_cast<WebFrameTableDAO&>(*zone);
    z.spaceNumBetweenFrames = 4;
    z.spaceNumBetweenFrames_double = 6.5;
    EXPECT_EQ("4", qemtest::columnOf(z, "CSpaceNumBetweenFrames_33"));
    EXPECT_EQ(real(6.5), qemtest::columnOf(z, "CSpaceNumBetweenFrames_39"));
    ASSERT_EQ(0, z.save(0).code);
    EXPECT_EQ(1, committedCount("T_WebFrameTable_33",
                                "\"CSpaceNumBetweenFrames_33\" = 4 AND \"CSpaceNumBetweenFrames_39\" = 6.5"));

    // The map data keep one key for the pair, holding the older column's text.
    std::map<std::string, std::string> data;
    ASSERT_EQ(0, z.toMapData(data).code);
    EXPECT_EQ("4", data["_spaceNumBetweenFrames"]);
}

}  // namespace

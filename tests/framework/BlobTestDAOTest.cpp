// The blob record's two BLOB columns through the service's blob calls, on a
// project file made from the build's config database.
#include "RecordTestSupport.h"

#include "BlobTestDAO.h"
#include "HBRService.h"
#include "sqlite/SessionAccess.h"

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

using qemtest::LogCapture;

// Frees a buffer handed out by a blob read.
struct Freed {
    // The blob reads hand out buffers that are released with std::free, so unique_ptr's default
    // delete must not be used on them.
    void operator()(void* p) const { std::free(p); }
};

// Each test starts with one record already saved, so the blob calls have a row to write to. The
// row holds no blobs yet, which several tests rely on when they expect an empty column.
class BlobTest : public qemtest::WorkDBTest {
protected:
    void SetUp() override {
        // The base class goes first: the save below needs the work database to be set.
        WorkDBTest::SetUp();
        record.intData = 42;
        ASSERT_EQ(0, record.save(0).code);
        // The blob calls find their row by this ID, so a record without a stored ID would make
        // every later check meaningless.
        ASSERT_LT(0, record.ID);
    }

    // Returns a copy: the buffer itself is freed on return. Here count is a number of doubles, not
    // of bytes, and a null buffer becomes an empty vector.
    std::vector<double> readDoubles(BlobTestDAO& r, ResultMsg* res = nullptr) {
        double* data = nullptr;
        int count = -5;
        ResultMsg got = r.getDoublePrtData(data, count);
        std::unique_ptr<double, Freed> owned(data);
        if (res != nullptr) *res = got;
        EXPECT_EQ(0, got.code) << got.msg;
        return data == nullptr ? std::vector<double>() : std::vector<double>(data, data + count);
    }

    // Here count is in bytes. It is passed to the string explicitly because stored text is padded
    // with zeros, and a string built from the pointer alone would stop at the first of them.
    std::string readChars(BlobTestDAO& r) {
        char* data = nullptr;
        int count = -5;
        ResultMsg got = r.getBlobCharPrtData(data, count);
        std::unique_ptr<char, Freed> owned(data);
        EXPECT_EQ(0, got.code) << got.msg;
        return data == nullptr ? std::string() : std::string(data, static_cast<size_t>(count));
    }

    BlobTestDAO record;
};

// Compares bytes rather than values: with == a NaN would differ from itself, and -0.0 would equal
// 0.0.
bool sameBits(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

}  // namespace

TEST_F(BlobTest, DoublesComeBackBitForBit) {
    // Values that a detour through decimal text or a plain comparison could spoil: a sum with
    // rounding error, a negative zero, the largest double, a subnormal and a NaN.
    std::vector<double> values = {0.1 + 0.2, -0.0, 1e-300, DBL_MAX, -DBL_MIN, 4.9e-324, std::nan(""), 1.0 / 3.0};
    ResultMsg r = record.saveDoublePrtData(values.data(), static_cast<int>(values.size()));
    ASSERT_EQ(0, r.code) << r.msg;
    EXPECT_TRUE(sameBits(values, readDoubles(record)));

    // The mapper's column and the other blob are untouched.
    BlobTestDAO* found = nullptr;
    ASSERT_EQ(0, BlobTestDAO::FindByID(record.ID, found).code);
    std::unique_ptr<BlobTestDAO> owned(found);
    ASSERT_NE(nullptr, found);
    // found is a second object loaded by ID, so 42 and the blobs below come from the database and
    // not from the members of record.
    EXPECT_EQ(42, found->intData);
    EXPECT_EQ("", readChars(*found));
    EXPECT_TRUE(sameBits(values, readDoubles(*found)));
}

TEST_F(BlobTest, CharactersComeBackZeroPaddedToWholeDoubles) {
    // Exactly 13 bytes of the caller's own: the save reads none beyond them.
    std::unique_ptr<char[]> text(new char[13]);
    // Copies the 13 letters without the literal's closing zero, so the buffer has no terminator
    // for the save to lean on.
    std::memcpy(text.get(), "hello, world!", 13);
    ResultMsg r = record.saveBlobCharPrtData(text.get(), 13);
    ASSERT_EQ(0, r.code) << r.msg;
    // 13 characters are rounded up to two whole doubles, 16 bytes, with 3 zeros at the end. The
    // explicit length 16 keeps those zeros in the expected string.
    EXPECT_EQ(std::string("hello, world!\0\0\0", 16), readChars(record));
    EXPECT_TRUE(readDoubles(record).empty());

    // A multiple of 8 keeps its length; 0 characters store an empty blob.
    ASSERT_EQ(0, record.saveBlobCharPrtData(text.get(), 8).code);
    EXPECT_EQ("hello, w", readChars(record));
    // A null pointer is accepted with a count of 0 only; BadInputIsRefusedAndStoresNothing shows
    // it refused with a count of 3.
    ASSERT_EQ(0, record.saveBlobCharPrtData(nullptr, 0).code);
    EXPECT_EQ("", readChars(record));
}

TEST_F(BlobTest, EachCallLogsItsStartAndEndAndCommitsNothing) {
    struct Call {
        const char* start;
        const char* end;
        std::function<ResultMsg(BlobTestDAO&)> run;
    };
    double value = 2.5;
    char chars[3] = {'a', 'b', 'c'};
    double* doubles = nullptr;
    char* text = nullptr;
    int count = 0;
    // The order matters: each read follows the save of its own column. Both reads write to the
    // same count, so after the loop it holds the result of the character read.
    const Call calls[] = {
        {"开始执行：BlobTestDAO::saveDoublePrtData()", "执行结束：BlobTestDAO::saveDoublePrtData()",
         [&](BlobTestDAO& r) { return r.saveDoublePrtData(&value, 1); }},
        {"开始执行：BlobTestDAO::getDoublePrtData() ", "执行结束：BlobTestDAO::getDoublePrtData() ",
         [&](BlobTestDAO& r) { return r.getDoublePrtData(doubles, count); }},
        {"开始执行：BlobTestDAO::saveBlobCharPrtData()", "执行结束：BlobTestDAO::saveBlobCharPrtData()",
         [&](BlobTestDAO& r) { return r.saveBlobCharPrtData(chars, 3); }},
        {"开始执行：BlobTestDAO::getBlobCharPrtData() ", "执行结束：BlobTestDAO::getBlobCharPrtData() ",
         [&](BlobTestDAO& r) { return r.getBlobCharPrtData(text, count); }},
    };
    for (const Call& c : calls) {
        SCOPED_TRACE(c.start);
        // A new capture for each call, so that the two lines counted below belong to that call
        // alone.
        LogCapture log;
        ResultMsg r = c.run(record);
        EXPECT_EQ(0, r.code) << r.msg;
        ASSERT_EQ(2u, log.lines.size());
        EXPECT_EQ(LogLine::Message, log.lines[0].kind);
        EXPECT_EQ(c.start, log.lines[0].text);
        EXPECT_EQ(c.end, log.lines[1].text);
    }
    // The reads left raw pointers in doubles and text; from here on they are freed however the
    // test ends.
    std::unique_ptr<double, Freed> ownedDoubles(doubles);
    std::unique_ptr<char, Freed> ownedText(text);
    ASSERT_NE(nullptr, doubles);
    EXPECT_EQ(2.5, doubles[0]);
    // Three characters take one whole double, so the count is 8 bytes.
    EXPECT_EQ(8, count);
    EXPECT_EQ(std::string("abc\0\0\0\0\0", 8), std::string(text, 8));

    // The saves are pending in the work session until a commit.
    EXPECT_TRUE(HarboraNew::getCurrentWorkDBIDM()->getPSession()->hasPendingWrites());
    // Commits, then sets the same work file again, so the 2.5 read back comes from what was
    // committed.
    ASSERT_EQ(0, HarboraNew::updateCommit().code);
    ASSERT_EQ(0, HarboraNew::setCurrentWorkDB(workFile, 0).code);
    EXPECT_EQ(std::vector<double>{2.5}, readDoubles(record));
}

TEST_F(BlobTest, BadInputIsRefusedAndStoresNothing) {
    // Both columns get a value first, so the reads at the end can tell a refused save from one
    // that emptied or replaced a blob.
    double stored = 7.0;
    ASSERT_EQ(0, record.saveDoublePrtData(&stored, 1).code);
    ASSERT_EQ(0, record.saveBlobCharPrtData(const_cast<char*>("keep"), 4).code);
    char small[4] = {1, 2, 3, 4};
    double one = 1.0;
    struct Case {
        const char* what;
        std::function<ResultMsg()> run;
    };
    // The large counts sit just over the edge: INT_MAX / 8 + 1 is 268435456 doubles, or 2147483648
    // bytes, one more than an int holds, and INT_MAX characters pad to the same size. Only a few
    // bytes really lie behind the pointers, so the refusal has to come before the data is read.
    const Case cases[] = {
        {"null doubles", [&] { return record.saveDoublePrtData(nullptr, 3); }},
        {"negative double count", [&] { return record.saveDoublePrtData(&one, -1); }},
        {"more doubles than a count of bytes holds", [&] { return record.saveDoublePrtData(&one, INT_MAX / 8 + 1); }},
        {"null characters", [&] { return record.saveBlobCharPrtData(nullptr, 3); }},
        {"negative character count", [&] { return record.saveBlobCharPrtData(small, -8); }},
        {"characters padded beyond a count of bytes", [&] { return record.saveBlobCharPrtData(small, INT_MAX); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResultMsg r = c.run();
        EXPECT_EQ(1, r.code);
        EXPECT_FALSE(r.msg.empty());
    }
    EXPECT_EQ(std::vector<double>{7.0}, readDoubles(record));
    EXPECT_EQ(std::string("keep\0\0\0\0", 8), readChars(record));
}

// A blob longer than SQLite takes for one value (1,000,000,000 bytes unless
// lowered, as here, for the work connection: 126,000,000 doubles are over it)
// is refused with the service's code, and the blob stored before stays.
TEST_F(BlobTest, ABlobOverSQLitesLengthLimitIsRefusedAndTheStoredOneStays) {
    const std::vector<double> doubles = {1.5, -2.5, 3.25};
    ASSERT_EQ(0, record.saveDoublePrtData(const_cast<double*>(doubles.data()), 3).code);
    ASSERT_EQ(0, record.saveBlobCharPrtData(const_cast<char*>("keep"), 4).code);
    const int limit = 8000;
    // The limit belongs to this one connection, and is lowered only after the two blobs to be kept
    // are stored.
    sqlite3_limit(hbr::SessionAccess::handle(*HarboraNew::getCurrentWorkDBIDM()->getPSession()), SQLITE_LIMIT_LENGTH, limit);

    // 8000 / 8 + 1 is 1001 doubles, 8008 bytes, just over the limit; the 8001 characters below are
    // over it even before padding.
    std::vector<double> tooMany(limit / 8 + 1, 0.5);
    std::vector<char> tooLong(limit + 1, 'x');
    const std::vector<double> fits(limit / 16, 0.25);  // the whole row stays under the limit
    struct Case {
        const char* what;
        std::function<ResultMsg()> run;
    };
    const Case cases[] = {
        {"doubles", [&] { return record.saveDoublePrtData(tooMany.data(), static_cast<int>(tooMany.size())); }},
        {"characters", [&] { return record.saveBlobCharPrtData(tooLong.data(), static_cast<int>(tooLong.size())); }},
    };
    // Both columns are read after each refusal, so a failed save of one blob can't have changed
    // the other unnoticed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResultMsg r = c.run();
        EXPECT_EQ(kCodeRefused, r.code) << r.msg;
        EXPECT_FALSE(r.msg.empty());
        EXPECT_TRUE(sameBits(doubles, readDoubles(record)));
        EXPECT_EQ(std::string("keep\0\0\0\0", 8), readChars(record));
    }
    // A blob within the limit is stored.
    ASSERT_EQ(0, record.saveDoublePrtData(const_cast<double*>(fits.data()), static_cast<int>(fits.size())).code);
    EXPECT_TRUE(sameBits(fits, readDoubles(record)));
}

TEST_F(BlobTest, AnUnknownIdGivesACodeAndNoBuffer) {
    // Neither ID belongs to a stored row; the only record saved is the fixture's.
    for (int id : {-1, 9999}) {
        SCOPED_TRACE(id);
        BlobTestDAO unknown;
        unknown.ID = id;
        double value = 1.0;
        EXPECT_NE(0, unknown.saveDoublePrtData(&value, 1).code);
        EXPECT_NE(0, unknown.saveBlobCharPrtData(const_cast<char*>("x"), 1).code);

        // Starts non-null to show that the double read clears the pointer even when it fails.
        double* doubles = &value;  // the caller's pointer before the call
        int count = 5;
        EXPECT_NE(0, unknown.getDoublePrtData(doubles, count).code);
        EXPECT_EQ(nullptr, doubles);
        EXPECT_EQ(0, count);

        char* text = nullptr;
        count = 5;
        EXPECT_NE(0, unknown.getBlobCharPrtData(text, count).code);
        EXPECT_EQ(nullptr, text);
        EXPECT_EQ(0, count);

        // The character read sets the caller's pointer only when a buffer comes.
        char mine[1] = {'m'};
        // text now points at a local array, so nothing here may free it.
        text = mine;
        EXPECT_NE(0, unknown.getBlobCharPrtData(text, count).code);
        EXPECT_EQ(mine, text);
        EXPECT_EQ(0, count);
    }
    // The saves under unknown IDs have not ended up in the record that does exist.
    EXPECT_EQ(std::vector<double>{}, readDoubles(record));
}

TEST_F(BlobTest, WithoutAWorkDatabaseNothingIsTouched) {
    ASSERT_EQ(0, HarboraNew::setCurrentWorkDB("", 1).code);
    double value = 1.0;
    EXPECT_EQ(1, record.saveDoublePrtData(&value, 1).code);
    // The outputs are set even without a database: the count goes from 3 to 0, so a caller never
    // loops over a stale number.
    double* doubles = nullptr;
    int count = 3;
    ResultMsg r = record.getDoublePrtData(doubles, count);
    EXPECT_EQ(1, r.code);
    EXPECT_FALSE(r.msg.empty());
    EXPECT_EQ(nullptr, doubles);
    EXPECT_EQ(0, count);
}

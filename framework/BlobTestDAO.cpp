/*
 * Stores and reads two BLOB columns of one row, bypassing the mapper that handles the integer
 * column. Each public call runs its work inside a wrapper that logs its start and end. Saves check
 * their input before they look for the open database; both reads share one helper that settles who
 * owns the buffer. Characters travel as doubles, since the service calls used here take double
 * arrays.
 */
#include "BlobTestDAO.h"

#include "HBRService.h"
#include "LogManager.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const char* const kTable = "T_BlobTest_114";
const char* const kDoubleColumn = "CDoublePrtData_114";
const char* const kCharColumn = "CBlobCharPrtData_114";

std::vector<ColumnInfo> blobColumns() {
    return {{kDoubleColumn, kColBlob, false}, {kCharColumn, kColBlob, false}};
}

// Writes the start and end lines of one blob call around `body`.
template <class Body>
ResultMsg logged(const char* operation, const char* trailer, Body body) {
    LogManager* log = HBRService::GetLogger();
    log->appendMsg(std::string("开始执行：BlobTestDAO::") + operation + "()" + trailer);
    // A return inside `body` leaves only the lambda, so a refused or failed call still gets its
    // end line.
    ResultMsg res = body();
    log->appendMsg(std::string("执行结束：BlobTestDAO::") + operation + "()" + trailer);
    return res;
}

// The work database's manager, or null with the framework's answer in `res`.
InstanceDataManager* openWorkDB(DAO& record, const char* operation, ResultMsg& res) {
    InstanceDataManager* idm = record.getIDM();
    // The null test covers both a missing manager and a manager without a session, because
    // sessionOf accepts null.
    if (DAO::sessionOf(idm) == nullptr) {
        res = DAO::noDatabase(record.daoType, std::string(kTable) + "BlobTestDAO::" + operation + "()");
        return nullptr;
    }
    return idm;
}

// Whole doubles that hold `chars` characters.
long long doublesFor(int chars) { return (static_cast<long long>(chars) + 7) / 8; }

// Null data with a positive count, a negative count, or a blob of more bytes
// than a count can tell (`doubles` is the size in doubles).
bool badInput(const void* data, int count, long long doubles, ResultMsg& res) {
    if (count < 0) res = ResultMsg(kCodeFailed, "输入错误：数据个数为负数");
    else if (count > 0 && data == nullptr) res = ResultMsg(kCodeFailed, "输入错误：数据指针为空");
    else if (doubles > INT_MAX / 8) res = ResultMsg(kCodeFailed, "输入错误：数据大小超出范围");
    else return false;
    return true;
}

// Reads the doubles of `column`; on a failure the buffer is released and null.
ResultMsg readDoubles(BlobTestDAO& record, const char* operation, const char* column, double*& data,
                      int& count) {
    data = nullptr;
    count = 0;
    ResultMsg res;
    InstanceDataManager* idm = openWorkDB(record, operation, res);
    if (idm == nullptr) return res;
    res = idm->getIBlobTableData(kTable, column, record.ID, data, count);
    // A success without a buffer also ends here: `res` keeps its code 0 while the outputs become
    // null and 0. std::free accepts null.
    if (res.code != 0 || data == nullptr || count < 0) {
        std::free(data);
        data = nullptr;
        count = 0;
    }
    return res;
}

}  // namespace

QEM_COLUMNS_IMPL(BlobTestDAO, BlobTestMapper, "T_BlobTest_114", blobColumns(),
    col("CIntData_114", &BlobTestDAO::intData))

ResultMsg BlobTestDAO::saveDoublePrtData(double* data, int count) {
    return logged("saveDoublePrtData", "", [&] {
        ResultMsg res;
        if (badInput(data, count, count, res)) return res;
        InstanceDataManager* idm = openWorkDB(*this, "saveDoublePrtData", res);
        if (idm == nullptr) return res;
        return idm->updateIBlobTableData(kTable, kDoubleColumn, data, count, ID);
    });
}

ResultMsg BlobTestDAO::getDoublePrtData(double*& data, int& count) {
    return logged("getDoublePrtData", " ",
                  [&] { return readDoubles(*this, "getDoublePrtData", kDoubleColumn, data, count); });
}

ResultMsg BlobTestDAO::saveBlobCharPrtData(char* data, int count) {
    return logged("saveBlobCharPrtData", "", [&] {
        ResultMsg res;
        if (badInput(data, count, doublesFor(count), res)) return res;
        InstanceDataManager* idm = openWorkDB(*this, "saveBlobCharPrtData", res);
        if (idm == nullptr) return res;
        // Whole doubles covering `count` characters, the tail zero-filled.
        const int doubles = static_cast<int>(doublesFor(count));
        std::vector<double> padded(static_cast<size_t>(doubles), 0.0);
        // An empty save may come with null data, which memcpy must not be given even for zero
        // bytes. For 13 characters `padded` holds 2 doubles, so bytes 13 to 15 stay zero.
        if (count > 0) std::memcpy(padded.data(), data, static_cast<size_t>(count));
        return idm->updateIBlobTableData(kTable, kCharColumn, padded.data(), doubles, ID);
    });
}

ResultMsg BlobTestDAO::getBlobCharPrtData(char*& data, int& count) {
    return logged("getBlobCharPrtData", " ", [&] {
        double* doubles = nullptr;
        int n = 0;
        ResultMsg res = readDoubles(*this, "getBlobCharPrtData", kCharColumn, doubles, n);
        // Set before the early returns below, so that no path leaves the caller's old count
        // standing.
        count = 0;
        if (doubles == nullptr) return res;
        if (n > INT_MAX / 8) {
            // The buffer has not been handed out yet, so it must be released here; `n * 8` would
            // overflow an int.
            std::free(doubles);
            return ResultMsg(kCodeFailed, "读取错误：数据大小超出范围");
        }
        // The same allocation is handed on without a copy, so the caller's std::free gets the
        // pointer that was allocated.
        data = reinterpret_cast<char*>(doubles);
        count = n * 8;
        return res;
    });
}

// The raw side of the benchmarks: plain structs with the same columns as the
// record classes, and the sqlite3 C API calls that write and read them with
// typed binds. Each field list is written once (an X-macro: C++ type, member,
// column) and expands into the struct, the column list of the SQL texts, the
// binds and the reads; the expansion is straight-line code, as a hand-written
// raw program would be.
#pragma once

#include "D2_LongPlateDAO.h"
#include "D2_LongStiffenerDAO.h"

#include <sqlite3.h>

#include <string>

// "T_D2_LongStiffener_27", 31 columns in write order.
#define QEM_BENCH_STIFFENER_FIELDS(X)                 \
    X(double, angle, "CAngle_27")                     \
    X(double, angle2, "CAngle2_38")                   \
    X(int, angleDefineType, "CAngleDefineType_47")    \
    X(int, appID, "CAppID_27")                        \
    X(int, backCutout, "CBackCutout_38")              \
    X(int, backEndID, "CBackEndID_27")                \
    X(double, bendReducFactor, "CBendReducFactor_27") \
    X(int, bucklingType, "CBucklingType_38")          \
    X(int, endFixedForm, "CEndFixedForm_38")          \
    X(int, foreCutout, "CForeCutout_38")              \
    X(int, foreEndID, "CForeEndID_27")                \
    X(int, gapless, "CGapless_38")                    \
    X(int, groupNumber, "CGroupNumber_42")            \
    X(double, leftSpace, "CLeftSpace_27")             \
    X(double, length, "CLength_27")                   \
    X(int, materailID, "CMaterailID_27")              \
    X(int, multilineID, "CMultilineID_43")            \
    X(std::string, name, "CName_27")                  \
    X(int, pSMPMAID, "CPSMPMAID_62")                  \
    X(int, pSMPMAType, "CPSMPMAType_62")              \
    X(int, panelID, "CPanelID_27")                    \
    X(int, point1ID, "CPoint1ID_43")                  \
    X(int, profileID, "CProfileID_27")                \
    X(double, rightSpace, "CRightSpace_27")           \
    X(double, shearReducFactor, "CShearReducFactor_27") \
    X(int, side, "CSide_38")                          \
    X(int, singleShell, "CSingleShell_38")            \
    X(double, span, "CSpan_27")                       \
    X(int, stiffnerNameNumber, "CStiffnerNameNumber_46") \
    X(int, webBackEndID, "CWebBackEndID_27")          \
    X(int, webForeEndID, "CWebForeEndID_27")

// "T_D2_LongPlate_27", 11 columns in write order.
#define QEM_BENCH_PLATE_FIELDS(X)                       \
    X(int, appID, "CAppID_27")                          \
    X(double, bendReducFactor, "CBendReducFactor_27")   \
    X(double, lengthEnd, "CLengthEnd_27")               \
    X(double, lengthStart, "CLengthStart_27")           \
    X(int, materailID, "CMaterailID_27")                \
    X(std::string, name, "CName_27")                    \
    X(int, panelID, "CPanelID_27")                      \
    X(int, ruleID, "CRuleID_27")                        \
    X(double, shearReducFactor, "CShearReducFactor_27") \
    X(double, thickness, "CThickness_27")               \
    X(double, width, "CWidth_27")

namespace bench {

// Typed binds and reads of one value.
inline void bindValue(sqlite3_stmt* st, int index, int v) { sqlite3_bind_int(st, index, v); }
inline void bindValue(sqlite3_stmt* st, int index, double v) { sqlite3_bind_double(st, index, v); }
inline void bindValue(sqlite3_stmt* st, int index, const std::string& v) {
    sqlite3_bind_text(st, index, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
}
inline void readValue(sqlite3_stmt* st, int col, int& v) { v = sqlite3_column_int(st, col); }
inline void readValue(sqlite3_stmt* st, int col, double& v) { v = sqlite3_column_double(st, col); }
inline void readValue(sqlite3_stmt* st, int col, std::string& v) {
    const unsigned char* p = sqlite3_column_text(st, col);
    v.assign(reinterpret_cast<const char*>(p), static_cast<size_t>(sqlite3_column_bytes(st, col)));
}

// Deterministic test values: row index i, field index k.
inline void fillValue(int& v, int i, int k) { v = (i * 31 + k * 7) % 5000; }
inline void fillValue(double& v, int i, int k) { v = i * 0.125 + k * 1.5 + 0.0625; }
inline void fillValue(std::string& v, int i, int) { v = "LS-" + std::to_string(i); }

}  // namespace bench

#define QEM_BENCH_MEMBER(type, member, column) type member{};
#define QEM_BENCH_COLUMN(type, member, column) "," column
#define QEM_BENCH_BIND(type, member, column) bench::bindValue(st, ++index, member);
#define QEM_BENCH_READ(type, member, column) bench::readValue(st, ++col, member);
#define QEM_BENCH_FILL(type, member, column) bench::fillValue(member, i, ++k);
#define QEM_BENCH_TO_DAO(type, member, column) o.member = member;

// A raw row struct: `id` plus the fields. bind() binds the fields to
// placeholders first, first + 1, ...; read() reads "id" and the fields from
// result columns 0, 1, ... (the order of selectColumns()).
#define QEM_BENCH_RAW_ROW(Row, Dao, Table, FIELDS)                                  \
    struct Row {                                                                    \
        using DaoType = Dao;                                                        \
        static constexpr const char* kTable = Table;                                \
        long long id = 0;                                                           \
        FIELDS(QEM_BENCH_MEMBER)                                                    \
        /* the column names joined by "," */                                        \
        static const char* columns() { return (FIELDS(QEM_BENCH_COLUMN)) + 1; }     \
        static int columnCount() {                                                  \
            int n = 0;                                                              \
            for (const char* p = columns(); *p != '\0'; ++p) n += *p == ',';        \
            return n + 1;                                                           \
        }                                                                           \
        void bind(sqlite3_stmt* st, int first) const {                              \
            int index = first - 1;                                                  \
            FIELDS(QEM_BENCH_BIND)                                                  \
        }                                                                           \
        void read(sqlite3_stmt* st) {                                               \
            id = sqlite3_column_int64(st, 0);                                       \
            int col = 0;                                                            \
            FIELDS(QEM_BENCH_READ)                                                  \
        }                                                                           \
        /* row i of a table: panel i / 10, so every panel holds ten rows */         \
        void fill(int i) {                                                          \
            int k = 0;                                                              \
            FIELDS(QEM_BENCH_FILL)                                                  \
            panelID = i / 10;                                                       \
        }                                                                           \
        void toDao(Dao& o) const { FIELDS(QEM_BENCH_TO_DAO) }                       \
    };

QEM_BENCH_RAW_ROW(RawStiffener, D2_LongStiffenerDAO, "T_D2_LongStiffener_27", QEM_BENCH_STIFFENER_FIELDS)
QEM_BENCH_RAW_ROW(RawPlate, D2_LongPlateDAO, "T_D2_LongPlate_27", QEM_BENCH_PLATE_FIELDS)

// Value types shared by the data-access library and the service library.
// Field order and widths are part of the shared layout: do not reorder.
#pragma once

#include "Export.h"

#include <string>

// Result of nearly every operation. 0 is success; kCodeFailed (1) is a
// failure detected by the data-access library itself; other codes come from
// the service library (HBRCode in HBRService.h). A result is not to be
// dropped unseen: a caller that goes on whatever it says writes (void).
struct [[nodiscard]] ResultMsg {
    int code = 0;
    std::string msg;

    ResultMsg() = default;
    ResultMsg(int c, std::string m) : code(c), msg(std::move(m)) {}
};

// The data-access library's own failure code; never a code of the service.
constexpr int kCodeFailed = 1;

// One table row as written to and read from the service.
// Type codes: 1 integer, 2 text, 3 real.
struct ITableData {
    static constexpr int kSlots = 80;

    std::string tableName;
    std::string colNames[kSlots];
    int colTypes[kSlots];  // meaningful only for filled slots
    std::string colValues[kSlots];
    int colCount = -1;     // -1 until a writer fills the row

    ITableData() {
        for (int& t : colTypes) t = 0;
    }
};

// One condition of a selection, update or delete.
struct IQueryCondition {
    std::string column;     // "id" or a stored column name
    std::string op;         // " = ", "  =  ", " like ", ...
    std::string value;      // decimal, or text enclosed in single quotes
    std::string connector;  // " and ", " or ", or blanks/empty after the last
};

// Ordering of a selection; passed by pointer, null means no ordering.
struct IOrderClause {
    std::string order = " ASC ";
    std::string column;     // one column or several joined by "," without blanks
};

// Descriptor of a data-model instance from which a new database file is created.
struct IEntityModel {
    std::string modelName = "new entity model";
    int version = 0;
    std::string modelCode;
    std::string description;
    int reserved1 = 0;
    int reserved2 = 0;
    int reserved3 = 0;
    std::string filePath;
    std::string reservedText1;
    std::string reservedText2;
    std::string reservedText3;
};

// Value of the first of the 80 slots whose column name equals `name` exactly
// (case counts, colCount is not consulted), or the empty text.
HBR_API std::string getColumnValue(const ITableData& row, std::string name);

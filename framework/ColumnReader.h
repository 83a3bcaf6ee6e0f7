// Reads the columns of one row for a mapper, in a fixed order, answering for
// each name exactly what getColumnValue answers: the value of the first of the
// 80 slots whose name equals it, or the empty text.
//
// The i-th name asked for is first looked for in slot i, where a row laid out
// as the service reads it has it ("id" in slot 0, then the record's columns
// in write order). While every slot so far held the name asked for there and
// the names asked for are pairwise different, no earlier slot can hold the
// name, so slot i is the first with it. From the first slot that differs on,
// every name is looked up by the full scan of getColumnValue.
#pragma once

#include "Export.h"
#include "HBRTypes.h"

#include <string>

class QEM_API ColumnReader {
public:
    // `distinct`: the names that will be asked for are pairwise different;
    // without it every name is looked up by the full scan.
    ColumnReader(const ITableData& row, bool distinct) : row_(row), inOrder_(distinct ? 0 : -1) {}

    // The value for the next name; valid until the next call.
    const std::string& next(const std::string& name);

private:
    const ITableData& row_;
    int asked_ = 0;    // names asked for so far
    int inOrder_;      // slots 0 .. inOrder_-1 held the names asked for; -1 once one did not
    std::string scanned_;
};

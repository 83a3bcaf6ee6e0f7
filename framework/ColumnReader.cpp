/*
 * Returns a reference into the row on a slot hit, or to `scanned_` after a full scan.
 */
#include "ColumnReader.h"

const std::string& ColumnReader::next(const std::string& name) {
    const int slot = asked_++;
    if (inOrder_ == slot && slot < ITableData::kSlots && row_.colNames[slot] == name) {
        ++inOrder_;
        return row_.colValues[slot];
    }
    inOrder_ = -1;
    scanned_ = getColumnValue(row_, name);
    return scanned_;
}

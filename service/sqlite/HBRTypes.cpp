/*
 * Finds a row's value by exact column name, first match winning.
 */
#include "HBRTypes.h"

std::string getColumnValue(const ITableData& row, std::string name) {
    for (int i = 0; i < ITableData::kSlots; ++i)
        if (row.colNames[i] == name) return row.colValues[i];
    // A missing column reads the same as an empty value.
    return std::string();
}

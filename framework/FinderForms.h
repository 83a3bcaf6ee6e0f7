// Two finder forms that several record families share, on top of
// RecordFinders.h. Each record class names its finder in one line:
//
//   ResultMsg BLocalTableDAO::FindAll(std::list<BLocalTableDAO*>& out) {
//       return findAllRecordsAscending<BLocalTableDAO>("CIndex_55", out);
//   }
//   ResultMsg WebFrameTableDAO::FindByType(int areaType, int locationType,
//                                          std::list<WebFrameTableDAO*>& out) {
//       return findRecordsByInts<WebFrameTableDAO>({{"_areaType", areaType},
//                                                   {"_locationType", locationType}}, out);
//   }
#pragma once

#include "RecordFinders.h"

#include <string>
#include <utility>
#include <vector>

// The order clause of the ordered FindAll: "ASC" (no blanks) over the stored
// column names `columns` (comma-separated).
IOrderClause ascendingBy(const std::string& columns);

// Every record of T, appended in ascending order of `columns`.
template <class T>
ResultMsg findAllRecordsAscending(const std::string& columns, std::list<T*>& out) {
    IOrderClause order = ascendingBy(columns);
    return findAllRecords<T>(out, &order);
}

// The records of T whose integer attributes ("_" + member name) all equal
// the given values: operator " = ", conditions joined by " and ".
template <class T>
ResultMsg findRecordsByInts(const std::vector<std::pair<std::string, int>>& attributes,
                            std::list<T*>& out) {
    std::vector<std::string> names, ops, values;
    for (const auto& [attribute, value] : attributes) {
        names.push_back(attribute);
        ops.push_back(" = ");
        values.push_back(StringHelper::int2String(value));
    }
    return findRecordsByMany<T>(std::move(names), std::move(ops), std::move(values), out);
}

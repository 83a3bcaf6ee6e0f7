// The finder on several integer attributes at once: the records whose
// attributes all equal the given values. Each record class names its finder
// in one line:
//
//   ResultMsg WebFrameTableDAO::FindByType(int areaType, int locationType,
//                                          std::list<WebFrameTableDAO*>& out) {
//       return findRecordsByInts<WebFrameTableDAO>({{"_areaType", areaType},
//                                                   {"_locationType", locationType}}, out);
//   }
#pragma once

#include "RecordFinders.h"

#include <list>
#include <string>
#include <utility>
#include <vector>

// Attributes are "_" + member name; operator " = " (one blank on each side,
// unlike the one-attribute finders' "  =  "), conditions joined by " and ".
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

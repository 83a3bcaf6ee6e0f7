// Deletes of every row of a record table whose integer columns all hold given
// values (the web-frame zones of one area and location type, the end-connection
// types of one type). Each record class names its operation in one line:
//
//   ResultMsg WebFrameTableDAO::delAllByType(int areaType, int locationType, int noCommit) {
//       return deleteRowsByAttributes(*this, {{"CAreaType_33", areaType},
//                                             {"CLocationType_33", locationType}},
//                                     noCommit, "delAllByType");
//   }
#pragma once

#include "DAO.h"
#include "Export.h"

#include <string>
#include <utility>
#include <vector>

// The conditions of an attribute delete: per stored column, in the order
// given, `column` " = " the value in decimal, joined by " and " (the last
// condition has no connector).
QEM_API std::vector<IQueryCondition> attributeConditions(const std::vector<std::pair<std::string, int>>& columns);

// Deletes the rows of `self`'s table that match every condition of
// attributeConditions(columns); `self` itself is neither read nor changed.
// With `noCommit` 0 the session is committed afterwards, whatever the delete
// reported. Failures are logged under the table name followed by
// "<Class>::<operation>()".
//  - no mapper: code 1, "createMapper失败", nothing logged, nothing deleted;
//  - database not open: code 1 naming it, logged, nothing touched;
//  - a failed delete is what is returned, also when the commit after it works;
//    after a delete that worked, a failed commit is returned.
ResultMsg deleteRowsByAttributes(DAO& self, const std::vector<std::pair<std::string, int>>& columns,
                                 int noCommit, const std::string& operation);

// Finders that ask the store for an order: ascending by a comma-separated list
// of column names without blanks, such as "CSecctionID_14,CParentGeomID_14,CIndex_14".
// Rows equal in every listed column come in the store's own order. Each record
// class names its ordered finders in one line:
//
//   ResultMsg D2_CurveDataDAO::FindByParentGeomID(int parentGeomID, std::list<D2_CurveDataDAO*>& out) {
//       return findRecordsByIntAscending<D2_CurveDataDAO>("_parentGeomID", parentGeomID, "CIndex_14", out);
//   }
#pragma once

#include "RecordFinders.h"

#include <list>
#include <string>

// The order clause of an ascending finder: order text "ASC", the columns as given.
inline IOrderClause ascendingOrder(const std::string& columns) {
    IOrderClause order;
    order.order = "ASC";
    order.column = columns;
    return order;
}

// Every row of T's table, ascending by `columns`.
template <class T>
ResultMsg findAllAscending(const std::string& columns, std::list<T*>& out) {
    IOrderClause order = ascendingOrder(columns);
    return findAllRecords<T>(out, &order);
}

// The rows whose attribute equals `value` (operator "  =  "), ascending by `columns`.
template <class T>
ResultMsg findRecordsByIntAscending(const std::string& attribute, int value, const std::string& columns,
                                    std::list<T*>& out) {
    IOrderClause order = ascendingOrder(columns);
    return findRecordsByInt<T>(attribute, value, out, &order);
}

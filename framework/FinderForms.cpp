/*
 * Builds the ascending order clause that findAllRecordsAscending passes by address.
 */
#include "FinderForms.h"

IOrderClause ascendingBy(const std::string& columns) {
    IOrderClause order;
    order.order = "ASC";
    order.column = columns;
    return order;
}

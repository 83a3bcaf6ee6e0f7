/*
 * Turns column/value pairs into a list of equality conditions and passes it, with a log location
 * built from the record's class name, to the general row delete.
 */
#include "AttributeDeletes.h"

#include "RecordDeletes.h"

std::vector<IQueryCondition> attributeConditions(const std::vector<std::pair<std::string, int>>& columns) {
    std::vector<IQueryCondition> conditions;
    for (const auto& [column, value] : columns) {
        // Set on the previous condition once another follows, so a single pair gets no connector.
        if (!conditions.empty()) conditions.back().connector = " and ";
        conditions.push_back(intCondition(column, " = ", value, ""));
    }
    return conditions;
}

ResultMsg deleteRowsByAttributes(DAO& self, const std::vector<std::pair<std::string, int>>& columns,
                                 int noCommit, const std::string& operation) {
    std::vector<IQueryCondition> conditions = attributeConditions(columns);
    return deleteRowsMatching(self, {conditions.begin(), conditions.end()}, noCommit,
                              self.GetDAOClassName() + "::" + operation + "()");
}

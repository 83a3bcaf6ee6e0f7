#include "AttributeDeletes.h"

#include "RecordDeletes.h"
#include "StringHelper.h"

std::vector<IQueryCondition> attributeConditions(const std::vector<std::pair<std::string, int>>& columns) {
    std::vector<IQueryCondition> conditions;
    for (const auto& [column, value] : columns) {
        IQueryCondition c;
        c.column = column;
        c.op = " = ";
        c.value = StringHelper::int2String(value);
        if (!conditions.empty()) conditions.back().connector = " and ";
        conditions.push_back(std::move(c));
    }
    return conditions;
}

ResultMsg deleteRowsByAttributes(DAO& self, const std::vector<std::pair<std::string, int>>& columns,
                                 int noCommit, const std::string& operation) {
    std::vector<IQueryCondition> conditions = attributeConditions(columns);
    return deleteRowsMatching(self, {conditions.begin(), conditions.end()}, noCommit, operation);
}

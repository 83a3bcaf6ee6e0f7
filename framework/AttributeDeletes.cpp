#include "AttributeDeletes.h"

#include "RecordDeletes.h"

std::list<IQueryCondition> attributeConditions(const std::vector<std::pair<std::string, int>>& columns) {
    std::list<IQueryCondition> conditions;
    for (size_t k = 0; k < columns.size(); ++k) {
        const bool last = k + 1 == columns.size();
        conditions.push_back(intCondition(columns[k].first, " = ", columns[k].second, last ? "" : " and "));
    }
    return conditions;
}

ResultMsg deleteRowsByAttributes(DAO& self, const std::vector<std::pair<std::string, int>>& columns,
                                 int noCommit, const std::string& operation) {
    return deleteRowsMatching(self, attributeConditions(columns), noCommit,
                              self.GetDAOClassName() + "::" + operation + "()");
}

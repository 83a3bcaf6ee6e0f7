#include "RecordDeletes.h"

#include "HBRService.h"
#include "LogManager.h"
#include "Mapper.h"
#include "StringHelper.h"

#include <memory>

namespace {

const char* const kNoMapper = "createMapper失败";

void logFailure(const std::string& location, const ResultMsg& res) {
    if (res.code != 0) HBRService::GetLogger()->appendError(location, res.msg);
}

ResultMsg deleteOn(InstanceDataManager* idm, int daoType, const std::string& table,
                   std::list<IQueryCondition> conditions, bool commit, const std::string& location) {
    HBRSession* session = DAO::sessionOf(idm);
    if (session == nullptr) return DAO::noDatabase(daoType, location);
    ResultMsg res = idm->deleteITableDataByCondition(table, std::move(conditions));
    logFailure(location, res);
    if (commit) {
        ResultMsg committed = session->commit();
        logFailure(location, committed);
        // A failed delete stays the result: the commit's success must not hide it.
        if (res.code == 0) res = committed;
    }
    return res;
}

}  // namespace

IQueryCondition parentCondition(const std::string& column, int id) {
    IQueryCondition c;
    c.column = column;
    c.op = " = ";
    c.value = StringHelper::int2String(id);
    c.connector = "  ";
    return c;
}

ResultMsg deleteRowsWhere(DAO& self, const std::string& column, int id, int noCommit,
                          const std::string& operation) {
    return deleteRowsMatching(self, {parentCondition(column, id)}, noCommit, operation);
}

ResultMsg deleteRowsMatching(DAO& self, std::list<IQueryCondition> conditions, int noCommit,
                             const std::string& operation) {
    std::unique_ptr<Mapper> mapper(self.createMapper());
    if (!mapper) return ResultMsg(1, kNoMapper);
    const std::string location = mapper->tableName + self.GetDAOClassName() + "::" + operation + "()";
    return deleteOn(self.getIDM(), self.daoType, mapper->tableName, std::move(conditions),
                    noCommit == 0, location);
}

ResultMsg deleteRowsAndCommit(InstanceDataManager* idm, const std::string& table,
                              const IQueryCondition& condition, bool commit,
                              const std::string& location) {
    return deleteOn(idm, 2, table, {condition}, commit, location);
}

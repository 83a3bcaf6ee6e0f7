#include "RecordDeletes.h"

#include "HBRService.h"
#include "LogManager.h"
#include "Mapper.h"
#include "StringHelper.h"

#include <memory>
#include <utility>

namespace {

const char* const kNoMapper = "createMapper失败";

void logFailure(const std::string& location, const ResultMsg& res) {
    if (res.code != 0) HBRService::GetLogger()->appendError(location, res.msg);
}

// `logFailures` false: only a missing database is logged.
ResultMsg deleteOn(InstanceDataManager* idm, int daoType, const std::string& table,
                   const std::list<IQueryCondition>& conditions, bool commit,
                   const std::string& location, bool logFailures) {
    HBRSession* session = DAO::sessionOf(idm);
    if (session == nullptr) return DAO::noDatabase(daoType, location);
    ResultMsg res = idm->deleteITableDataByCondition(table, conditions);
    // A failed delete stays the result: the commit's success must not hide it.
    if (commit) res = DAO::writeAndCommit(std::move(res), session->commit());
    if (logFailures) logFailure(location, res);  // one line: the result
    return res;
}

}  // namespace

IQueryCondition intCondition(const std::string& column, const std::string& op, int value,
                             const std::string& connector) {
    IQueryCondition c;
    c.column = column;
    c.op = op;
    c.value = StringHelper::int2String(value);
    c.connector = connector;
    return c;
}

IQueryCondition parentCondition(const std::string& column, int id) {
    return intCondition(column, " = ", id, "  ");
}

ResultMsg deleteRowsWhere(DAO& self, const std::string& column, int id, int noCommit,
                          const std::string& operation) {
    return deleteRowsMatching(self, {parentCondition(column, id)}, noCommit,
                              self.GetDAOClassName() + "::" + operation + "()");
}

ResultMsg deleteRowsMatching(DAO& self, const std::list<IQueryCondition>& conditions, int noCommit,
                             const std::string& locationAfterTable, bool logFailures) {
    // Owned here and kept until deleteOn returns, since its tableName is passed by reference.
    std::unique_ptr<Mapper> mapper(self.createMapper());
    if (!mapper) return ResultMsg(kCodeFailed, kNoMapper);
    // The flag flips here: noCommit 0 commits, any other value leaves the delete pending.
    return deleteOn(self.getIDM(), self.daoType, mapper->tableName, conditions, noCommit == 0,
                    mapper->tableName + locationAfterTable, logFailures);
}

ResultMsg deleteRowsAndCommit(InstanceDataManager* idm, const std::string& table,
                              const IQueryCondition& condition, bool commit,
                              const std::string& location) {
    // With no record to supply a daoType, 2 is passed; deleteOn uses it only to report a missing
    // database.
    return deleteOn(idm, 2, table, {condition}, commit, location, true);
}

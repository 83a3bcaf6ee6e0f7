#include "RecordDeletes.h"

#include "HBRService.h"
#include "LogManager.h"
#include "Mapper.h"
#include "StringHelper.h"

#include <memory>

namespace {

const char* const kNoMapper = "createMapper失败";

// The database a record class keeps its table in, by daoType.
std::string notOpenText(int daoType) {
    switch (daoType) {
        case 0: return "配置数据库未打开";
        case 1: return "项目管理数据库未打开";
        default: return "当前工作数据库未打开";
    }
}

void logFailure(const std::string& location, const ResultMsg& res) {
    if (res.code != 0) HBRService::GetLogger()->appendError(location, res.msg);
}

// `location` empty: nothing is logged.
ResultMsg deleteOn(InstanceDataManager* idm, const std::string& table,
                   const std::list<IQueryCondition>& conditions, bool commit,
                   const std::string& location, const std::string& notOpen) {
    const bool log = !location.empty();
    HBRSession* session = idm != nullptr ? idm->getPSession() : nullptr;
    if (session == nullptr) {
        ResultMsg res(1, notOpen);
        if (log) logFailure(location, res);
        return res;
    }
    ResultMsg res = idm->deleteITableDataByCondition(table, conditions);
    if (log) logFailure(location, res);
    if (commit) {
        ResultMsg committed = session->commit();
        if (log) logFailure(location, committed);
        // A failed delete stays the result: the commit's success must not hide it.
        if (res.code == 0) res = committed;
    }
    return res;
}

}  // namespace

IQueryCondition parentCondition(const std::string& column, int id) {
    return intCondition(column, " = ", id, "  ");
}

ResultMsg deleteRowsWhere(DAO& self, const std::string& column, int id, int noCommit,
                          const std::string& operation) {
    return deleteRowsMatching(self, {parentCondition(column, id)}, noCommit,
                              self.GetDAOClassName() + "::" + operation + "()");
}

ResultMsg deleteRowsMatching(DAO& self, const std::list<IQueryCondition>& conditions, int noCommit,
                             const std::string& locationAfterTable) {
    std::unique_ptr<Mapper> mapper(self.createMapper());
    if (!mapper) return ResultMsg(1, kNoMapper);
    const std::string location = locationAfterTable.empty() ? "" : mapper->tableName + locationAfterTable;
    return deleteOn(self.getIDM(), mapper->tableName, conditions, noCommit == 0, location,
                    notOpenText(self.daoType));
}

IQueryCondition intCondition(const std::string& column, const std::string& op, int value,
                             const std::string& connector) {
    IQueryCondition c;
    c.column = column;
    c.op = op;
    c.value = StringHelper::int2String(value);
    c.connector = connector;
    return c;
}

ResultMsg deleteRowsAndCommit(InstanceDataManager* idm, const std::string& table,
                              const IQueryCondition& condition, bool commit,
                              const std::string& location) {
    return deleteOn(idm, table, {condition}, commit, location, notOpenText(2));
}

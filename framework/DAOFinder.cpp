#include "DAOFinder.h"

#include "DAO.h"
#include "HBRService.h"
#include "LogManager.h"
#include "Mapper.h"
#include "TypedRowMapper.h"
#include "StringHelper.h"

#include <functional>
#include <memory>

namespace {

// Builds the conditions of one selection from the stored table; a code other
// than 0 stops the find before anything is read.
using ConditionBuilder =
    std::function<ResultMsg(InstanceDataManager& idm, const std::string& table, std::list<IQueryCondition>& conds)>;

// The frame shared by every finder: prototype from the plug-in, its mapper
// and database, conditions, then the rows, each turned into an object as it
// is read and handed to `out`. `first` set: only the first row becomes an
// object, put there.
ResultMsg select(const std::string& className, const char* operation, const ConditionBuilder& build,
                 const IOrderClause* order, DAOFinder::Sink out, DAO** first) {
    DAO* raw = nullptr;
    ResultMsg result = DAO::CreateInstancePtr(className, raw);
    std::unique_ptr<DAO> prototype(raw);
    if (result.code != 0) return result;
    if (!prototype) return ResultMsg(kCodeFailed, "DAOFinder: the plug-in makes no record of class " + className);
    std::unique_ptr<Mapper> mapper(prototype->createMapper());
    if (!mapper) return ResultMsg(kCodeFailed, "DAOFinder: record class " + className + " has no mapper");

    const std::string& table = mapper->tableName;
    // Named in the log only when the find fails.
    auto location = [&] { return table + "DAOFinder::" + operation + "()"; };
    InstanceDataManager* idm = prototype->getIDM();
    if (DAO::sessionOf(idm) == nullptr) return DAO::noDatabase(prototype->daoType, location());

    std::list<IQueryCondition> conds;
    result = build(*idm, table, conds);
    if (result.code == 0) {
        // Each object is made as its row is read; a mapper that reads row
        // views is spared the texts of an ITableData.
        auto keep = [&](auto& m, const auto& row) {
            if (first != nullptr) {
                if (*first == nullptr) *first = m.toObject(row);
            } else {
                out.take(out.context, m.toObject(row));
            }
        };
        if (auto* viewMapper = dynamic_cast<TypedRowMapper*>(mapper.get())) {
            result = idm->forEachRowView(table, conds, order,
                                         [&](const HBRRowView& row) { keep(*viewMapper, row); });
        } else {
            Mapper& m = *mapper;
            result = idm->forEachITableData(table, conds, order, [&](const ITableData& row) { keep(m, row); });
        }
    }
    if (result.code != 0) HBRService::GetLogger()->appendError(location(), result.msg);
    return result;
}

ResultMsg noConditions(InstanceDataManager&, const std::string&, std::list<IQueryCondition>&) {
    return ResultMsg();
}

// Conditions on attributes ("_" + member name) joined by `connector`. The
// stored column comes from the service; a failed lookup leaves the column
// empty, which the service refuses when it selects.
ConditionBuilder attributeConditions(std::vector<std::string> attributes, std::vector<std::string> ops,
                                     std::vector<std::string> values, std::string connector) {
    return [attributes = std::move(attributes), ops = std::move(ops), values = std::move(values),
            connector = std::move(connector)](InstanceDataManager& idm, const std::string& table,
                                              std::list<IQueryCondition>& conds) {
        const std::string prefix = StringHelper::stringStartWith(table, "T_M_") ? "M" : "C";
        for (size_t i = 0; i < attributes.size(); ++i) {
            IQueryCondition c;
            // An unknown attribute leaves the column empty: the selection refuses it.
            (void)idm.getMNormalColInnerNameByName(table, prefix + attributes[i].substr(1), c.column);
            c.op = ops[i];
            c.value = values[i];
            if (i + 1 < attributes.size()) c.connector = connector;
            conds.push_back(std::move(c));
        }
        return ResultMsg();
    };
}

// Arguments of the attribute finders, checked before anything is loaded.
ResultMsg checkAttributes(const std::string& className, const std::vector<std::string>& attributes,
                          const std::vector<std::string>& ops, const std::vector<std::string>& values) {
    if (attributes.size() != ops.size() || attributes.size() != values.size()) {
        return ResultMsg(kCodeFailed, "DAOFinder: attribute, operator and value lists of different lengths for " +
                                className);
    }
    for (const std::string& a : attributes) {
        if (a.empty()) return ResultMsg(kCodeFailed, "DAOFinder: empty attribute for " + className);
    }
    return ResultMsg();
}

// A sink appending to a list.
DAOFinder::Sink into(std::list<DAO*>& out) {
    return {[](void* list, DAO* object) { static_cast<std::list<DAO*>*>(list)->push_back(object); }, &out};
}

ResultMsg findByAttributes(const std::string& className, const char* operation,
                           std::vector<std::string> attributes, std::vector<std::string> ops,
                           std::vector<std::string> values, const std::string& connector,
                           DAOFinder::Sink out, IOrderClause* order) {
    ResultMsg bad = checkAttributes(className, attributes, ops, values);
    if (bad.code != 0) return bad;
    return select(className, operation,
                  attributeConditions(std::move(attributes), std::move(ops), std::move(values), connector),
                  order, out, nullptr);
}

}  // namespace

ResultMsg DAOFinder::findByID(std::string className, int id, DAO*& out) {
    delete out;
    out = nullptr;
    auto byId = [id](InstanceDataManager&, const std::string&, std::list<IQueryCondition>& conds) {
        IQueryCondition c;
        c.column = "id";
        c.op = " = ";
        c.value = StringHelper::int2String(id);
        conds.push_back(c);
        return ResultMsg();
    };
    return select(className, "findByID", byId, nullptr, DAOFinder::Sink(), &out);
}

ResultMsg DAOFinder::findAll(std::string className, std::list<DAO*>& out, IOrderClause* order) {
    return select(className, "findAll", noConditions, order, into(out), nullptr);
}

ResultMsg DAOFinder::findAll(const std::string& className, Sink out, IOrderClause* order) {
    return select(className, "findAll", noConditions, order, out, nullptr);
}

ResultMsg DAOFinder::findByOneAttr(std::string className, std::string attribute, std::string op,
                                   std::string value, std::list<DAO*>& out, IOrderClause* order) {
    return findByAttributes(className, "findByOneAttr", {attribute}, {op}, {value}, "", into(out), order);
}

ResultMsg DAOFinder::findByOneAttr(const std::string& className, std::string attribute, std::string op,
                                   std::string value, Sink out, IOrderClause* order) {
    return findByAttributes(className, "findByOneAttr", {std::move(attribute)}, {std::move(op)},
                            {std::move(value)}, "", out, order);
}

ResultMsg DAOFinder::findByManyAndAttr(std::string className, std::vector<std::string> attributes,
                                       std::vector<std::string> ops, std::vector<std::string> values,
                                       std::list<DAO*>& out, IOrderClause* order) {
    return findByAttributes(className, "findByManyAndAttr", std::move(attributes), std::move(ops),
                            std::move(values), " and ", into(out), order);
}

ResultMsg DAOFinder::findByManyAndAttr(const std::string& className, std::vector<std::string> attributes,
                                       std::vector<std::string> ops, std::vector<std::string> values, Sink out,
                                       IOrderClause* order) {
    return findByAttributes(className, "findByManyAndAttr", std::move(attributes), std::move(ops),
                            std::move(values), " and ", out, order);
}

ResultMsg DAOFinder::findByManyOrAttr(std::string className, std::vector<std::string> attributes,
                                      std::vector<std::string> ops, std::vector<std::string> values,
                                      std::list<DAO*>& out, IOrderClause* order) {
    return findByAttributes(className, "findByManyOrAttr", std::move(attributes), std::move(ops),
                            std::move(values), " or ", into(out), order);
}

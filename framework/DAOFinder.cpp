#include "DAOFinder.h"

#include "DAO.h"
#include "DataCreatorPlugin.h"
#include "HBRService.h"
#include "LogManager.h"
#include "Mapper.h"
#include "TypedRowMapper.h"
#include "StringHelper.h"

#include <functional>
#include <memory>
#include <unordered_map>

namespace {

// Builds the conditions of one selection from the stored table; a code other
// than 0 stops the find before anything is read.
using ConditionBuilder =
    std::function<ResultMsg(InstanceDataManager& idm, const std::string& table, std::list<IQueryCondition>& conds)>;

// A class's prototype from the plug-in and its mapper (with the mapper's
// row-view reading where it has one), kept per thread from one find to the
// next: the plug-in makes every object of a class alike, so the next find of
// the class under the same plug-in needs no new one. A find of the class
// nested in another's (from a sink) makes its own.
struct Prototype {
    const DataCreatorPlugin* plugin = nullptr;
    std::unique_ptr<DAO> dao;
    std::unique_ptr<Mapper> mapper;
    TypedRowMapper* views = nullptr;
    bool busy = false;
};

ResultMsg makePrototype(const std::string& className, const DataCreatorPlugin* plugin, Prototype& out) {
    DAO* raw = nullptr;
    ResultMsg result = DAO::CreateInstancePtr(className, raw);
    std::unique_ptr<DAO> dao(raw);
    if (result.code != 0) return result;
    if (!dao) return ResultMsg(kCodeFailed, "DAOFinder: the plug-in makes no record of class " + className);
    std::unique_ptr<Mapper> mapper(dao->createMapper());
    if (!mapper) return ResultMsg(kCodeFailed, "DAOFinder: record class " + className + " has no mapper");
    out.plugin = plugin;
    out.views = dynamic_cast<TypedRowMapper*>(mapper.get());
    out.dao = std::move(dao);
    out.mapper = std::move(mapper);
    return result;
}

// Marks a kept prototype in use for one find.
class PrototypeUse {
public:
    explicit PrototypeUse(Prototype& p) : p_(p) { p_.busy = true; }
    ~PrototypeUse() { p_.busy = false; }
    PrototypeUse(const PrototypeUse&) = delete;
    PrototypeUse& operator=(const PrototypeUse&) = delete;

private:
    Prototype& p_;
};

// How a find selects its rows: the conditions that `build` makes from the
// stored table, or (`equalAttribute` set: "id", or "_" + member name) the
// rows whose column equals `equalValue`; in id order unless `order` says
// otherwise (conditions only).
struct Query {
    ConditionBuilder build;
    const std::string* equalAttribute = nullptr;
    long long equalValue = 0;
    const IOrderClause* order = nullptr;
};

// The stored column of an attribute ("_" + member name) into `column`, ""
// when the table has none (which the service refuses when it selects). A
// lookup that met a lock (it reads the layout where the session has not yet)
// is the find's answer: the selection would wait for the same lock again.
ResultMsg storedColumn(InstanceDataManager& idm, const std::string& table, const std::string& attribute,
                       std::string& column) {
    const char* prefix = StringHelper::stringStartWith(table, "T_M_") ? "M" : "C";
    ResultMsg looked = idm.getMNormalColInnerNameByName(table, prefix + attribute.substr(1), column);
    return looked.code == kCodeBusy ? looked : ResultMsg();
}

// The rows of `query`, each turned into an object by `m` as it is read, or
// handed to `keep` as a call that makes it.
template <typename Keep>
ResultMsg selectRows(InstanceDataManager& idm, const std::string& table, const Query& query, Mapper& m,
                     TypedRowMapper* views, Keep&& keep) {
    std::list<IQueryCondition> conds;
    if (query.equalAttribute != nullptr) {
        const std::string& attribute = *query.equalAttribute;
        std::string column;
        if (attribute == "id") {
            column = attribute;
        } else {
            ResultMsg looked = storedColumn(idm, table, attribute, column);
            if (looked.code != 0) return looked;
        }
        if (views != nullptr && !column.empty())
            return idm.forEachRowViewWhereEqual(table, column, query.equalValue,
                                                [&](const HBRRowView& row) { keep([&] { return views->toObject(row); }); });
        IQueryCondition c;
        c.column = std::move(column);
        c.op = "=";
        c.value = std::to_string(query.equalValue);
        conds.push_back(std::move(c));
    } else {
        ResultMsg built = query.build(idm, table, conds);
        if (built.code != 0) return built;
    }
    // A mapper that reads row views is spared the texts of an ITableData.
    if (views != nullptr)
        return idm.forEachRowView(table, conds, query.order,
                                  [&](const HBRRowView& row) { keep([&] { return views->toObject(row); }); });
    return idm.forEachITableData(table, conds, query.order, [&](const ITableData& row) { keep([&] { return m.toObject(row); }); });
}

// The frame shared by every finder: prototype from the plug-in, its mapper
// and database, then the rows, each turned into an object as it is read and
// handed to `out`. `first` set: only the first row becomes an object, put
// there.
ResultMsg select(const std::string& className, const char* operation, const Query& query, DAOFinder::Sink out,
                 DAO** first) {
    if (first == nullptr && out.take == nullptr)
        return ResultMsg(kCodeRefused, "DAOFinder: a Sink without its take callback for " + className);
    thread_local std::unordered_map<std::string, Prototype> kept;
    const DataCreatorPlugin* plugin = DataCreatorPlugin::load();
    Prototype fresh;
    Prototype* proto = &fresh;
    auto it = kept.find(className);
    if (it != kept.end() && it->second.plugin == plugin && plugin != nullptr && !it->second.busy) {
        proto = &it->second;
    } else {
        ResultMsg made = makePrototype(className, plugin, fresh);
        if (made.code != 0) return made;
        if (plugin != nullptr && (it == kept.end() || !it->second.busy)) {
            proto = &kept[className];
            *proto = std::move(fresh);
        }
    }
    PrototypeUse use(*proto);

    const std::string& table = proto->mapper->tableName;
    // Named in the log only when the find fails.
    auto location = [&] { return table + "DAOFinder::" + operation + "()"; };
    InstanceDataManager* idm = proto->dao->getIDM();
    if (DAO::sessionOf(idm) == nullptr) return DAO::noDatabase(proto->dao->daoType, location());

    auto keep = [&](auto&& make) {
        if (first != nullptr) {
            if (*first == nullptr) *first = make();
        } else {
            out.take(out.context, make());
        }
    };
    ResultMsg result = selectRows(*idm, table, query, *proto->mapper, proto->views, keep);
    if (result.code != 0) HBRService::GetLogger()->appendError(location(), result.msg);
    return result;
}

// All rows, in id order unless `order` says otherwise.
Query allRows(const IOrderClause* order) {
    Query q;
    q.build = [](InstanceDataManager&, const std::string&, std::list<IQueryCondition>&) { return ResultMsg(); };
    q.order = order;
    return q;
}

// Conditions on attributes ("_" + member name) joined by `connector`. The
// stored column comes from the service; a failed lookup leaves the column
// empty, which the service refuses when it selects (one that met a lock
// stops the find, see storedColumn).
ConditionBuilder attributeConditions(std::vector<std::string> attributes, std::vector<std::string> ops,
                                     std::vector<std::string> values, std::string connector) {
    return [attributes = std::move(attributes), ops = std::move(ops), values = std::move(values),
            connector = std::move(connector)](InstanceDataManager& idm, const std::string& table,
                                              std::list<IQueryCondition>& conds) {
        for (size_t i = 0; i < attributes.size(); ++i) {
            IQueryCondition c;
            ResultMsg looked = storedColumn(idm, table, attributes[i], c.column);
            if (looked.code != 0) return looked;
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
    Query q;
    q.build = attributeConditions(std::move(attributes), std::move(ops), std::move(values), connector);
    q.order = order;
    return select(className, operation, q, out, nullptr);
}

}  // namespace

ResultMsg DAOFinder::findByID(std::string className, int id, DAO*& out) {
    delete out;
    out = nullptr;
    static const std::string kId = "id";
    Query q;
    q.equalAttribute = &kId;
    q.equalValue = id;
    return select(className, "findByID", q, DAOFinder::Sink(), &out);
}

ResultMsg DAOFinder::findAll(std::string className, std::list<DAO*>& out, IOrderClause* order) {
    return findAll(className, into(out), order);
}

ResultMsg DAOFinder::findAll(const std::string& className, Sink out, IOrderClause* order) {
    return select(className, "findAll", allRows(order), out, nullptr);
}

ResultMsg DAOFinder::findByOneAttr(std::string className, std::string attribute, std::string op,
                                   std::string value, std::list<DAO*>& out, IOrderClause* order) {
    return findByOneAttr(className, std::move(attribute), std::move(op), std::move(value), into(out), order);
}

ResultMsg DAOFinder::findByOneAttr(const std::string& className, std::string attribute, std::string op,
                                   std::string value, Sink out, IOrderClause* order) {
    return findByAttributes(className, "findByOneAttr", {std::move(attribute)}, {std::move(op)},
                            {std::move(value)}, "", out, order);
}

ResultMsg DAOFinder::findByIntAttr(const std::string& className, const std::string& attribute, int value, Sink out,
                                   IOrderClause* order) {
    if (order != nullptr || attribute.empty())
        return findByOneAttr(className, attribute, "  =  ", StringHelper::int2String(value), out, order);
    Query q;
    q.equalAttribute = &attribute;
    q.equalValue = value;
    return select(className, "findByOneAttr", q, out, nullptr);
}

ResultMsg DAOFinder::findByManyAndAttr(std::string className, std::vector<std::string> attributes,
                                       std::vector<std::string> ops, std::vector<std::string> values,
                                       std::list<DAO*>& out, IOrderClause* order) {
    return findByManyAndAttr(className, std::move(attributes), std::move(ops), std::move(values), into(out), order);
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

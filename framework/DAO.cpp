#include "DAO.h"

#include "DataCreatorPlugin.h"
#include "DatabaseSlots.h"
#include "HBRService.h"
#include "LogManager.h"
#include "Mapper.h"
#include "StringHelper.h"
#include "TypedRowMapper.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

const char* const kNoMapper = "createMapper失败";
const char* const kNotStored = "待update的DAO的ID，库内不存在，不能更新保存。";
const char* const kNoMapperForMap = "createMapper()不成功. daoType = ";

LogManager* logger() { return HBRService::GetLogger(); }

// The clock of the timing lines of save: elapsed microseconds of a monotonic
// clock. std::clock (process CPU time) is a system call on virtual machines
// and cost more than the rest of the library's part of a save.
long long saveClock() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Clock ticks as decimal text, in a buffer of the caller's.
struct Ticks {
    char text[24];
    std::string_view view;
    explicit Ticks(long long t) : view(text, static_cast<size_t>(std::to_chars(text, text + sizeof text, t).ptr - text)) {}
};

std::list<IQueryCondition> idCondition(int id) {
    IQueryCondition c;
    c.column = "id";
    c.op = " = ";
    c.value = StringHelper::int2String(id);
    return {c};
}

// Commits the session of `idm` after a write unless `noCommit` is set, also
// when the write failed (other pending writes of the session go with it). A
// failed write stays the result: the commit's success must not hide it.
ResultMsg commitUnless(int noCommit, InstanceDataManager& idm, ResultMsg written) {
    if (noCommit != 0) return written;
    return DAO::writeAndCommit(std::move(written), idm.getPSession()->commit());
}

// Map-data key of a column: "_" + the column name less its first character
// and less its last "_" and what follows, first letter lowered.
std::string mapKeyOf(const std::string& column) {
    if (column.empty()) return "_";
    std::string rest = column.substr(1);
    const int cut = StringHelper::lastCharIndex(rest, '_');
    if (cut >= 0) rest.resize(static_cast<size_t>(cut));
    return "_" + StringHelper::strFirstLower(rest);
}

// Whether map key `key` (with its "_") names `column`: the column less its
// first character, up to its last "_", equals the key less its "_" without
// regard to letter case.
bool keyMatchesColumn(const std::string& key, const std::string& column) {
    if (key.size() < 2 || column.empty()) return false;
    std::string stem = column.substr(1);
    const int cut = StringHelper::lastCharIndex(stem, '_');
    if (cut >= 0) stem.resize(static_cast<size_t>(cut));
    return StringHelper::strToUpper(stem) == StringHelper::strToUpper(key.substr(1));
}

// The record's row for one save: typed values where the mapper gives them
// (TypedRowMapper), else the texts of a fresh ITableData from toTableData.
// Either way the service stores the same values.
class SavedRow {
public:
    SavedRow(Mapper& mapper, DAO& record) {
        if (TypedRowMapper* typed = mapper.typed()) {
            values_ = typed->rowValues(&record);
        } else {
            texts_.emplace();
            mapper.toTableData(*texts_, &record);
        }
    }
    ResultMsg insert(InstanceDataManager& idm) const {
        return values_ != nullptr ? idm.addRowValues(*values_) : idm.addITableData(*texts_, 1);
    }
    bool typed() const { return values_ != nullptr; }
    // The update of the stored row with this id (typed: kCodeNotFound when
    // there is none).
    ResultMsg update(InstanceDataManager& idm, int id) const {
        return values_ != nullptr ? idm.updateRowValuesById(*values_, id) : idm.updateITableData(*texts_, idCondition(id));
    }

private:
    const HBRRowValues* values_ = nullptr;  // kept by the mapper
    std::optional<ITableData> texts_;
};

// The mapper of one operation on `record`: its class's shared one, else a
// new one that `owned` deletes.
Mapper* mapperOf(DAO& record, std::unique_ptr<Mapper>& owned) {
    if (Mapper* shared = record.sharedMapper()) return shared;
    owned.reset(record.createMapper());
    return owned.get();
}

// Insert half of DAO::save: the row is new (ID < 1).
ResultMsg insertRow(DAO& record, InstanceDataManager& idm, const SavedRow& row,
                    const std::string& table, int noCommit) {
    ResultMsg result = row.insert(idm);
    if (result.code != 0) {
        // Nothing is committed: a commit would report success for a row that
        // is not there and hand this record another row's id.
        logger()->appendError(table + "DAO::insert()", result.msg);
        return result;
    }
    if (noCommit != 0) return result;

    HBRSession* session = idm.getPSession();
    const std::string sql = session->getLastSQL();
    result = session->commit();
    if (result.code == 0) {
        // The commit lists every id inserted since the previous commit; this
        // record's insert is the latest of them.
        const std::vector<std::string> ids = StringHelper::splitString(result.msg, ";");
        if (!ids.empty()) record.ID = StringHelper::string2int(ids.back());
    } else {
        logger()->appendError(table + "DAO::insert()::commit()", result.msg);
        logger()->appendMsg("SQL: " + sql);
    }
    return result;
}

// Update half of DAO::save, after the stored row has been found. The commit
// runs whatever the update reported; a failed update stays the result.
ResultMsg updateRow(InstanceDataManager& idm, const SavedRow& row, int id, const std::string& table,
                    int noCommit) {
    HBRSession* session = idm.getPSession();
    // The statement before the update, for the log of a failed commit.
    const std::string sql = noCommit != 0 ? std::string() : session->getLastSQL();
    const ResultMsg updated = row.update(idm, id);
    if (updated.code != 0) logger()->appendError(table + "DAO::update()", updated.msg);
    if (noCommit != 0) return updated;
    const ResultMsg committed = session->commit();
    if (committed.code != 0) {
        logger()->appendError(table + "DAO::update()::commit()", committed.msg);
        logger()->appendMsg("SQL: " + sql);
    }
    return DAO::writeAndCommit(updated, committed);
}

// Whether the selection finds a row (its values are not looked at, so they
// are not turned into texts either).
bool rowExists(InstanceDataManager& idm, const std::string& table, int id) {
    bool found = false;
    (void)idm.hasRowWithId(table, id, found);  // a failed look finds nothing
    return found;
}

}  // namespace

DAO::~DAO() = default;

Mapper* DAO::createMapper() { return nullptr; }

InstanceDataManager* DAO::getIDM() { return nullptr; }

std::string DAO::GetDAOClassName() { return "DAO"; }

Mapper* DAO::sharedMapper() { return nullptr; }

ResultMsg DAO::save(int noCommit) {
    const long long t1 = saveClock();
    std::unique_ptr<Mapper> owned;
    Mapper* mapper = mapperOf(*this, owned);
    if (mapper == nullptr) return ResultMsg(kCodeFailed, kNoMapper);
    const std::string& table = mapper->tableName;
    logger()->appendOwnMsgParts({"RUN:", table, "::save()"});

    InstanceDataManager* idm = getIDM();
    if (sessionOf(idm) == nullptr) {
        ResultMsg missing = noDatabase(daoType, table + "DAO::save()");
        logger()->appendOwnMsgParts({"RUN_END:", table, "::save()"});
        return missing;
    }

    const SavedRow row(*mapper, *this);

    if (ID < 1) {
        ResultMsg result = insertRow(*this, *idm, row, table, noCommit);
        const long long t2 = saveClock();
        logger()->appendOwnMsgParts({"time200=:", Ticks(t2).view});
        logger()->appendOwnMsgParts({"time1=:", Ticks(t1).view});
        logger()->appendOwnMsgParts({">------------Insert 用时 time200 - time1: ", Ticks(t2 - t1).view});
        logger()->appendOwnMsgParts({"RUN_END:", table, "::save()"});
        return result;
    }

    // Without a commit the update itself finds out whether the row is
    // stored (it changes no row then); with one, the look comes first, so
    // that the log of a failed commit shows the statement before the update.
    ResultMsg result;
    bool stored = true;
    if (noCommit != 0 && row.typed()) {
        result = row.update(*idm, ID);
        stored = result.code != kCodeNotFound;
        if (stored && result.code != 0) logger()->appendError(table + "DAO::update()", result.msg);
    } else {
        stored = rowExists(*idm, table, ID);
        if (stored) result = updateRow(*idm, row, ID, table, noCommit);
    }
    if (!stored) {
        logger()->appendError(table + "DAO::save()", kNotStored);
        logger()->appendOwnMsgParts({"RUN_END:", table, "::save()"});
        return ResultMsg(kCodeFailed, kNotStored);
    }
    const long long t2 = saveClock();
    logger()->appendOwnMsgParts({">------------Update 用时: ", Ticks(t2 - t1).view});
    logger()->appendOwnMsgParts({"RUN_END:", table, "::save()"});
    return result;
}

ResultMsg DAO::delself(int noCommit) {
    std::unique_ptr<Mapper> mapper(createMapper());
    if (!mapper) return ResultMsg(kCodeFailed, kNoMapper);
    const std::string table = mapper->tableName;
    logger()->appendMsg("RUN:" + table + "::delself(" + StringHelper::int2String(ID) + ")");

    InstanceDataManager* idm = getIDM();
    if (sessionOf(idm) == nullptr) return noDatabase(daoType, table + "DAO::delself()");

    ResultMsg result = commitUnless(noCommit, *idm, idm->deleteITableDataById(table, ID));
    if (result.code != 0) {
        logger()->appendError(table + "DAO::delself()::commit()", result.msg);
    } else {
        ID = -1;
    }
    return result;
}

ResultMsg DAO::delAll(int noCommit) {
    std::unique_ptr<Mapper> mapper(createMapper());
    if (!mapper) return ResultMsg(kCodeFailed, kNoMapper);
    const std::string table = mapper->tableName;

    InstanceDataManager* idm = getIDM();
    if (sessionOf(idm) == nullptr) return noDatabase(daoType, table + "DAO::delAll()");

    ResultMsg result = commitUnless(noCommit, *idm, idm->deleteITableDataAll(table));
    if (result.code != 0) logger()->appendError(table + "DAO::delAll()::commit()", result.msg);
    return result;
}

ResultMsg DAO::toMapData(std::map<std::string, std::string>& data) {
    data.clear();
    data["_ID"] = StringHelper::int2String(ID);
    std::unique_ptr<Mapper> mapper(createMapper());
    if (!mapper) return ResultMsg(kCodeFailed, kNoMapperForMap + StringHelper::int2String(daoType));

    ITableData row;
    mapper->toTableData(row, this);
    for (int k = 0; k < row.colCount && k < ITableData::kSlots; ++k) {
        data.emplace(mapKeyOf(row.colNames[k]), row.colValues[k]);  // the first column keeps a key
    }
    return ResultMsg();
}

ResultMsg DAO::transfromMapData(std::map<std::string, std::string>& data, DAO*& out) {
    std::unique_ptr<Mapper> mapper(createMapper());
    if (!mapper) return ResultMsg(kCodeFailed, kNoMapperForMap + StringHelper::int2String(daoType));

    ITableData templ;
    mapper->toTableData(templ, this);
    const int columns = std::max(0, std::min(templ.colCount, ITableData::kSlots));
    std::vector<bool> filled(static_cast<size_t>(columns), false);

    ITableData row;
    row.tableName = templ.tableName;
    row.colCount = 0;
    for (const auto& entry : data) {
        // "_ID" is the record id, never a column; empty keys name nothing.
        if (entry.first == "_ID" || entry.first.size() < 2) continue;
        for (int k = 0; k < columns; ++k) {
            if (!keyMatchesColumn(entry.first, templ.colNames[k])) continue;
            // The first entry in map order that matches a column fills it.
            if (!filled[static_cast<size_t>(k)]) {
                filled[static_cast<size_t>(k)] = true;
                row.colNames[row.colCount] = templ.colNames[k];
                row.colTypes[row.colCount] = templ.colTypes[k];
                row.colValues[row.colCount] = entry.second;
                ++row.colCount;
            }
            break;
        }
    }

    out = mapper->toObject(row);
    if (out != nullptr) out->ID = StringHelper::string2int(data["_ID"]);
    return ResultMsg();
}

std::list<int> DAO::returnMsgToVId(std::string msg) {
    std::list<int> ids;
    for (const std::string& piece : StringHelper::splitString(msg, ";")) {
        ids.push_back(StringHelper::string2int(piece));
    }
    return ids;
}

ResultMsg DAO::CreateInstancePtr(std::string className, DAO*& out) {
    const DataCreatorPlugin* plugin = DataCreatorPlugin::load();
    if (plugin == nullptr) {
        return ResultMsg(kCodeFailed, std::string("获取") + DataCreatorPlugin::kFileName + "失败");
    }
    if (plugin->createCreator == nullptr) return ResultMsg();
    DAOObjectCreator* creator = nullptr;
    plugin->createCreator(&creator);
    if (creator == nullptr) return ResultMsg();
    if (plugin->getObject != nullptr) plugin->getObject(creator, className, out);
    if (plugin->destroyCreator != nullptr) plugin->destroyCreator(creator);
    return ResultMsg();
}

ResultMsg DAO::noDatabase(int daoType, const std::string& location) {
    std::string text;
    switch (daoType) {
        case 0: text = "no config database is open"; break;
        case 1: text = "no project-management database is open"; break;
        case 2: text = "no current work database is open"; break;
        default: text = "no database is open for daoType " + StringHelper::int2String(daoType); break;
    }
    logger()->appendError(location, text);
    return ResultMsg(kCodeFailed, text);
}

ResultMsg DAO::writeAndCommit(ResultMsg written, const ResultMsg& committed) {
    if (written.code == 0) return committed;
    if (committed.code != 0) written.msg += "; " + committed.msg;
    return written;
}

HBRSession* DAO::sessionOf(InstanceDataManager* idm) {
    return idm == nullptr ? nullptr : idm->getPSession();
}

InstanceDataManager* subDBDAO::getIDM() { return qem::DatabaseSlots::work(); }

InstanceDataManager* totalDAO::getIDM() { return qem::DatabaseSlots::projectManage(); }

InstanceDataManager* dataDictionaryDAO::getIDM() { return qem::DatabaseSlots::config(); }

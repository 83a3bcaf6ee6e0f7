// The schema table of a record class and everything derived from it.
//
// A record class is declared once: its members, then (in its .cpp) one table
// listing its columns in write order, each with its exact column name and
// member. The type code follows the member's type (int 1, std::string 2,
// double 3). The mapper, map-data keys, the meta model written by the
// config-database builder and the plug-in's class-name table all derive from
// that table.
//
//   class D2_LongHoleDAO : public subDBDAO {
//   public:
//       int appID = 0; double endPos = 0.0;
//       QEM_RECORD(D2_LongHoleDAO)
//   };
//   QEM_MAPPER(D2_LongHoleMapper, D2_LongHoleDAO, subDBMapper)
//
//   // .cpp
//   QEM_COLUMNS(D2_LongHoleDAO, D2_LongHoleMapper, "T_D2_LongHole_70",
//       col("CAppID_70", &D2_LongHoleDAO::appID),
//       col("CName_70", &DAO::name))           // name column -> inherited name
#pragma once

#include "ColumnReader.h"
#include "DAO.h"
#include "HBRService.h"
#include "Mapper.h"
#include "TypedRowMapper.h"
#include "StringHelper.h"
#include "Export.h"

#include <climits>
#include <cmath>
#include <list>
#include <string>
#include <typeinfo>
#include <vector>

// Column description without the member: what the builder and tests need.
struct ColumnInfo {
    std::string name;
    int type = 2;             // 1 integer, 2 text, 3 real, 4 blob (meta model only)
    bool indexed = false;
};

// Registered record class.
struct RecordInfo {
    std::string className;
    std::string tableName;
    int daoType = 2;
    DAO* (*create)() = nullptr;
    std::vector<ColumnInfo> columns;     // written by the mapper, in write order
    std::vector<ColumnInfo> blobColumns; // extra BLOB columns of the table
};

class QEM_API RecordRegistry {
public:
    // Classes in registration order is not stable across builds; all() sorts by name.
    static bool add(const RecordInfo* info);
    static std::vector<const RecordInfo*> all();
    static const RecordInfo* find(const std::string& className);
};

// One column of class T: its name and the member that holds it.
template <class T>
struct RecordColumn {
    std::string name;
    int type = 2;
    int T::*i = nullptr;
    double T::*d = nullptr;
    std::string T::*s = nullptr;
    bool indexed = false;

    RecordColumn(const char* n, int T::*m) : name(n), type(1), i(m) {}
    RecordColumn(const char* n, double T::*m) : name(n), type(3), d(m) {}
    RecordColumn(const char* n, std::string T::*m) : name(n), type(2), s(m) {}

    // Carry-over target of the older column of a retyped pair (see below).
    int T::*carryI = nullptr;
    double T::*carryD = nullptr;

    // Marks a column that finders or parent deletes select on.
    RecordColumn& index() { indexed = true; return *this; }

    // Marks the older column of a quantity whose type changed, kept beside its
    // newer column of the other type: after a row is read, a non-zero older
    // value moves into the newer member (an integer exactly, a real truncated
    // toward zero) and the older member becomes 0. Both are written as they are.
    RecordColumn& carriedOverTo(double T::*newer) { carryD = newer; return *this; }
    RecordColumn& carriedOverTo(int T::*newer) { carryI = newer; return *this; }

    void carryOver(T& o) const {
        if (type == 1 && carryD != nullptr && o.*i != 0) {
            o.*carryD = o.*i;
            o.*i = 0;
        } else if (type == 3 && carryI != nullptr && o.*d != 0.0) {
            o.*carryI = truncatedToInt(o.*d);
            o.*d = 0.0;
        }
    }

    // Truncation toward zero that saturates at the 32-bit range (NaN gives 0).
    static int truncatedToInt(double v) {
        if (std::isnan(v)) return 0;
        if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
        if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
        return static_cast<int>(v);
    }

    std::string get(const T& o) const {
        if (type == 1) return StringHelper::int2String(o.*i);
        if (type == 3) return StringHelper::doubleTostring(o.*d);
        return o.*s;
    }
    // get() as a typed value (the text of which get() gives).
    HBRColumnValue value(const T& o) const {
        HBRColumnValue v;
        v.name = &name;
        v.kind = type;
        if (type == 1) v.integer = o.*i;
        else if (type == 3) v.real = o.*d;
        else v.text = &(o.*s);
        return v;
    }
    void set(T& o, const std::string& v) const {
        if (type == 1) o.*i = StringHelper::string2int(v);
        else if (type == 3) o.*d = StringHelper::stringTodouble(v);
        else o.*s = v;
    }

    // set() with the text of `slot` of `row` (-1: the empty text). A value
    // that the member holds as it is (an integer in an int, a real in a
    // double, a text in a text) is taken without the text: what set() would
    // make of the text is that value (an integer clamped to the int range, a
    // real read back exactly from its shortest text).
    void read(T& o, const HBRRowView& row, int slot, std::string& scratch) const {
        long long integer = 0;
        double real = 0.0;
        const int kind = slot < 0 ? 0 : row.kind(slot, integer, real);
        if (type == 1 && kind == 1) {
            o.*i = integer > INT_MAX ? INT_MAX : integer < INT_MIN ? INT_MIN : static_cast<int>(integer);
        } else if (type == 3 && kind == 3) {
            o.*d = real;
        } else if (type == 2 && kind == 2) {
            row.text(slot, o.*s);
        } else {
            if (slot < 0) scratch.clear(); else row.text(slot, scratch);
            set(o, scratch);
        }
    }
};

template <class T>
struct RecordSchema {
    std::string tableName;
    std::vector<RecordColumn<T>> columns;
    RecordInfo info;
    // No two columns share a name and none is named "id" (the mapper reads
    // "id" and the columns through a ColumnReader).
    bool namesDistinct = true;
    // Some column carries its value over to another (see carriedOverTo).
    bool carriesOver = false;

    RecordSchema(const char* className, const char* table, int daoType, DAO* (*create)(),
                 std::vector<RecordColumn<T>> cols, std::vector<ColumnInfo> blobs = {})
        : tableName(table), columns(std::move(cols)) {
        info.className = className;
        info.tableName = table;
        info.daoType = daoType;
        info.create = create;
        for (const auto& c : columns) info.columns.push_back({c.name, c.type, c.indexed});
        info.blobColumns = std::move(blobs);
        for (size_t k = 0; k < columns.size(); ++k) {
            if (columns[k].carryI != nullptr || columns[k].carryD != nullptr) carriesOver = true;
            if (columns[k].name == "id") namesDistinct = false;
            for (size_t j = 0; j < k; ++j)
                if (columns[j].name == columns[k].name) namesDistinct = false;
        }
    }
};

// Generic mapper walking the schema table of T. Its operations are final, so
// that its typed ones (TypedRowMapper) always give what the ITableData ones give.
template <class T, class Base>
class RecordMapper : public Base, public TypedRowMapper {
public:
    RecordMapper() { this->tableName = T::schema().tableName; }

    int toTableData(ITableData& row, DAO* object) final {
        if (object == nullptr) return 1;
        const T& o = static_cast<const T&>(*object);
        const auto& cols = T::schema().columns;
        row.tableName = this->tableName;
        row.colCount = static_cast<int>(cols.size());
        for (size_t k = 0; k < cols.size(); ++k) {
            row.colNames[k] = cols[k].name;
            row.colTypes[k] = cols[k].type;
            row.colValues[k] = cols[k].get(o);
        }
        return 0;
    }

    // Each column as getColumnValue reads it (through a ColumnReader, which
    // gives the same values without scanning a row that the service read).
    DAO* toObject(const ITableData& row) final {
        T* o = static_cast<T*>(T::createObject());
        const auto& schema = T::schema();
        ColumnReader read(row, schema.namesDistinct);
        o->ID = StringHelper::string2int(read.next(idName()));
        for (const auto& c : schema.columns) c.set(*o, read.next(c.name));
        for (const auto& c : schema.columns) c.carryOver(*o);
        return o;
    }

    int toRowValues(HBRRowValues& out, DAO* object) final {
        if (object == nullptr) return 1;
        const T& o = static_cast<const T&>(*object);
        const auto& cols = T::schema().columns;
        if (out.tableName != this->tableName) out.tableName = this->tableName;
        out.values.resize(cols.size());
        for (size_t k = 0; k < cols.size(); ++k) out.values[k] = cols[k].value(o);
        return 0;
    }

    const HBRRowValues* rowValues(DAO* object) final {
        if (object == nullptr) return nullptr;
        if (row_.tableName.empty()) row_.tableName = this->tableName;
        toRowValues(row_, object);
        return &row_;
    }

    TypedRowMapper* typed() final { return this; }

    // The same object from a row view: "id" and each column from the slot
    // that getColumnValue would find for its name in that row. The slots are
    // resolved once per layout and kept for the thread, so that the finds of
    // one class after another (each with a mapper of its own) share them.
    DAO* toObject(const HBRRowView& row) final {
        const auto& schema = T::schema();
        if (slots_ == nullptr) slots_ = &threadSlots();
        Slots& slots = *slots_;
        if (row.layout() != slots.layout) {
            slots.layout = 0;
            slots.id = row.slotOf(idName());
            slots.columns.clear();
            for (const auto& c : schema.columns) slots.columns.push_back(row.slotOf(c.name));
            slots.layout = row.layout();
        }
        T* o = static_cast<T*>(T::createObject());
        // "id" as an int column would read it.
        static const RecordColumn<T> id("id", &T::ID);
        id.read(*o, row, slots.id, scratch_);
        for (size_t k = 0; k < slots.columns.size(); ++k)
            schema.columns[k].read(*o, row, slots.columns[k], scratch_);
        if (schema.carriesOver)
            for (const auto& c : schema.columns) c.carryOver(*o);
        return o;
    }

private:
    static const std::string& idName() {
        static const std::string kId = "id";
        return kId;
    }

    HBRRowValues row_;               // of rowValues(), reused
    // The slots of "id" and of each column in rows of one layout.
    struct Slots {
        unsigned long long layout = 0;  // 0: none resolved (no layout has serial 0)
        int id = -1;
        std::vector<int> columns;
    };
    static Slots& threadSlots() {
        static thread_local Slots slots;
        return slots;
    }

    Slots* slots_ = nullptr;
    std::string scratch_;
};

// Declarations every record class carries (inside the class body).
#define QEM_RECORD_CORE(Class)                                    \
public:                                                           \
    static DAO* createObject();                                   \
    static const RecordSchema<Class>& schema();                   \
    Mapper* createMapper() override;                              \
    Mapper* sharedMapper() override;                              \
    std::string GetDAOClassName() override;

// A record with FindAll into a list and no FindByID.
#define QEM_LIST_RECORD(Class)                                    \
    QEM_RECORD_CORE(Class)                                        \
    static ResultMsg FindAll(std::list<Class*>& out);

// The standard record: FindByID and FindAll into a list.
#define QEM_RECORD(Class)                                         \
    QEM_LIST_RECORD(Class)                                        \
    static ResultMsg FindByID(int id, Class*& out);

// The named mapper of a record class.
#define QEM_MAPPER(MapperClass, Class, Base)                      \
    class MapperClass : public RecordMapper<Class, Base> {};

// Definitions (in the class's .cpp). The trailing arguments are the columns,
// written as col("CName_1", &Class::member). `Blobs` is an expression without
// top-level commas giving the table's extra BLOB columns ({} for none).
#define QEM_COLUMNS_IMPL(Class, MapperClass, Table, Blobs, ...)                          \
    DAO* Class::createObject() { return new Class(); }                                   \
    Mapper* Class::createMapper() { return new MapperClass(); }                          \
    Mapper* Class::sharedMapper() {                                                      \
        if (typeid(*this) != typeid(Class)) return nullptr; /* a subclass: its own */    \
        static MapperClass shared;                                                       \
        return &shared;                                                                  \
    }                                                                                    \
    std::string Class::GetDAOClassName() { return schema().info.className; }             \
    const RecordSchema<Class>& Class::schema() {                                         \
        auto col = [](const char* column, auto member) { return RecordColumn<Class>(column, member); }; \
        static const RecordSchema<Class> s(#Class, Table, Class().daoType,               \
                                           &Class::createObject, {__VA_ARGS__}, Blobs);  \
        return s;                                                                        \
    }                                                                                    \
    static const bool qem_registered_##Class = RecordRegistry::add(&Class::schema().info);

// FindByID of a record class.
#define QEM_FIND_BY_ID(Class) \
    ResultMsg Class::FindByID(int id, Class*& out) { return findRecordByID<Class>(id, out); }

// FindAll into a list.
#define QEM_FIND_ALL(Class) \
    ResultMsg Class::FindAll(std::list<Class*>& out) { return findAllRecords<Class>(out); }

// The standard finders of QEM_RECORD.
#define QEM_STANDARD_FINDERS(Class) \
    QEM_FIND_BY_ID(Class)           \
    QEM_FIND_ALL(Class)

// A record declared with QEM_RECORD_CORE (no finders of its own).
#define QEM_COLUMNS_CORE(Class, MapperClass, Table, ...) \
    QEM_COLUMNS_IMPL(Class, MapperClass, Table, {}, __VA_ARGS__)

// A standard record declared with QEM_RECORD.
#define QEM_COLUMNS(Class, MapperClass, Table, ...)             \
    QEM_COLUMNS_IMPL(Class, MapperClass, Table, {}, __VA_ARGS__) \
    QEM_STANDARD_FINDERS(Class)

// A record declared with QEM_LIST_RECORD.
#define QEM_LIST_COLUMNS(Class, MapperClass, Table, ...)        \
    QEM_COLUMNS_IMPL(Class, MapperClass, Table, {}, __VA_ARGS__) \
    QEM_FIND_ALL(Class)

// Typed finder helpers (defined in RecordFinders.h).
#include "RecordFinders.h"

// --- Single-row records -----------------------------------------------------
// A class that keeps exactly one row in its table. Its FindAll hands out the
// stored record (the first row; other rows found are deleted), and its save
// writes into that row: it takes the stored row's id, then runs DAO::save with
// a commit whatever `noCommit` says, so it also commits every pending write of
// the record's database. When the read of the stored row fails, save returns
// that failure and writes nothing.
//
//   class BasicDataDAO : public subDBDAO {
//   public:
//       double lpp = 0.0;
//       QEM_SINGLE_ROW_RECORD(BasicDataDAO)      // FindByID, FindAll(BasicDataDAO*&), save
//   };
//   // .cpp
//   QEM_SINGLE_ROW_COLUMNS(BasicDataDAO, BasicDataMapper, "T_BasicData_1",
//       col("CLpp_1", &BasicDataDAO::lpp))
//
// A single-row class without FindByID uses QEM_SINGLE_ROW_RECORD_CORE and
// QEM_SINGLE_ROW_COLUMNS_CORE.

template <class T>
ResultMsg saveSingleRow(T& record) {
    T* stored = nullptr;
    ResultMsg found = T::FindAll(stored);
    if (found.code != 0) {
        delete stored;
        return found;
    }
    if (stored != nullptr) {
        record.ID = stored->ID;
        delete stored;
    }
    return record.DAO::save(0);
}

// Single-row declarations without FindByID (inside the class body).
#define QEM_SINGLE_ROW_RECORD_CORE(Class)                         \
    QEM_RECORD_CORE(Class)                                        \
    static ResultMsg FindAll(Class*& out);                        \
    ResultMsg save(int noCommit) override;

// Single-row declarations with FindByID (inside the class body).
#define QEM_SINGLE_ROW_RECORD(Class)                              \
    QEM_SINGLE_ROW_RECORD_CORE(Class)                             \
    static ResultMsg FindByID(int id, Class*& out);

// Definitions of the single-row FindAll and save.
#define QEM_SINGLE_ROW_FINDERS(Class)                                                    \
    ResultMsg Class::FindAll(Class*& out) { return findSingleRecord<Class>(out); }       \
    ResultMsg Class::save(int) { return saveSingleRow<Class>(*this); }

// A single-row record declared with QEM_SINGLE_ROW_RECORD_CORE.
#define QEM_SINGLE_ROW_COLUMNS_CORE(Class, MapperClass, Table, ...) \
    QEM_COLUMNS_IMPL(Class, MapperClass, Table, {}, __VA_ARGS__)     \
    QEM_SINGLE_ROW_FINDERS(Class)

// A single-row record declared with QEM_SINGLE_ROW_RECORD.
#define QEM_SINGLE_ROW_COLUMNS(Class, MapperClass, Table, ...)         \
    QEM_SINGLE_ROW_COLUMNS_CORE(Class, MapperClass, Table, __VA_ARGS__) \
    QEM_FIND_BY_ID(Class)

// The schema table of a record class and everything derived from it.
//
// A record class is declared once: its members, then (in its .cpp) one table
// listing its columns in write order, each with its exact column name and
// member. The type code follows the member's type (int kColInteger,
// std::string kColText, double kColReal). The mapper, map-data keys, the meta
// model written by the config-database builder and the plug-in's class-name
// table all derive from that table.
//
//   class D2_LongHoleDAO : public subDBDAO {
//   public:
//       int appID = 0; double endPos = 0.0;
//       QEM_RECORD(D2_LongHoleDAO)              // in a public section
//   };
//   QEM_MAPPER(D2_LongHoleMapper, D2_LongHoleDAO, subDBMapper)
//
//   // .cpp
//   QEM_COLUMNS(D2_LongHoleDAO, D2_LongHoleMapper, "T_D2_LongHole_70",
//       col("CAppID_70", &D2_LongHoleDAO::appID),
//       col("CName_70", &DAO::name))           // name column -> inherited name
//
// The declaration macros (QEM_RECORD_CORE, QEM_LIST_RECORD, QEM_RECORD and the
// single-row ones) add no access specifier: they go in a public section of
// the class body. The finders they declare are defined with them, in the
// class body; the definition macros of the .cpp (QEM_COLUMNS and its kin)
// define only what every record class has: createObject, schema, the
// mappers and GetDAOClassName. So any definition macro fits any declaration
// macro, and a finder declared by hand is defined by hand.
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
#include <type_traits>
#include <typeinfo>
#include <vector>

// Column description without the member: what the builder and tests need.
struct ColumnInfo {
    std::string name;
    int type = kColText;      // kColInteger, kColText, kColReal; kColBlob in the meta model only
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

template <class T>
struct RecordColumn;

namespace qem {

// One column of a schema table as col() makes it: the column name and the
// member holding it, typed by the member (an int, a double or a std::string
// of `Owner`, which is the record class or one of its bases).
template <class Owner, class M>
class ColumnDef {
    static_assert(std::is_same<M, int>::value || std::is_same<M, double>::value ||
                      std::is_same<M, std::string>::value,
                  "a record column's member is an int, a double or a std::string");

    struct NoPartner {};

public:
    // The member type that a column of type M carries over into: an int
    // column into a double member, a double column into an int member; a
    // text column into none.
    using Partner = std::conditional_t<std::is_same<M, int>::value, double,
                                       std::conditional_t<std::is_same<M, double>::value, int, NoPartner>>;

    ColumnDef(const char* name, M Owner::*member) : name_(name), member_(member) {}

    // Marks a column that finders or parent deletes select on.
    ColumnDef& index() {
        indexed_ = true;
        return *this;
    }

    // Marks the older column of a quantity whose type changed, kept beside its
    // newer column of the other type: after a row is read, a non-zero older
    // value moves into the newer member (an integer exactly, a real truncated
    // toward zero) and the older member becomes 0. Both are written as they
    // are. The newer member is of the other type (see Partner); any other
    // member does not compile.
    ColumnDef& carriedOverTo(Partner Owner::*newer) {
        newer_ = newer;
        return *this;
    }
    template <class X, class C, std::enable_if_t<!std::is_same<X, Partner>::value, int> = 0>
    ColumnDef& carriedOverTo(X C::*) = delete;

private:
    template <class T>
    friend struct ::RecordColumn;

    const char* name_;
    M Owner::*member_;
    bool indexed_ = false;
    Partner Owner::*newer_ = nullptr;
};

// The column builder of a schema table: col("CName_1", &Class::member). The
// class is the one the member pointer names (a base's member, such as
// &DAO::name, serves every class derived from it).
template <class Owner, class M>
ColumnDef<Owner, M> col(const char* name, M Owner::*member) {
    return ColumnDef<Owner, M>(name, member);
}

}  // namespace qem

// One column of class T: its name and the member that holds it.
template <class T>
struct RecordColumn {
    std::string name;
    int type = kColText;
    int T::*i = nullptr;
    double T::*d = nullptr;
    std::string T::*s = nullptr;
    bool indexed = false;

    RecordColumn(const char* n, int T::*m) : name(n), type(kColInteger), i(m) {}
    RecordColumn(const char* n, double T::*m) : name(n), type(kColReal), d(m) {}
    RecordColumn(const char* n, std::string T::*m) : name(n), type(kColText), s(m) {}

    // The column that col() describes, on a member of T or of a base of T.
    template <class Owner, class M>
    RecordColumn(const qem::ColumnDef<Owner, M>& def)  // NOLINT: implicit, as col() is written in lists
        : RecordColumn(def.name_, static_cast<M T::*>(def.member_)) {
        static_assert(std::is_base_of<Owner, T>::value, "the member is not one of the record class's");
        indexed = def.indexed_;
        if (def.newer_ != nullptr) {
            if constexpr (std::is_same<M, int>::value) carryD = def.newer_;
            else if constexpr (std::is_same<M, double>::value) carryI = def.newer_;
        }
    }

    // Carry-over target of the older column of a retyped pair (see
    // qem::ColumnDef::carriedOverTo).
    int T::*carryI = nullptr;
    double T::*carryD = nullptr;

    void carryOver(T& o) const {
        if (type == kColInteger && carryD != nullptr && o.*i != 0) {
            o.*carryD = o.*i;
            o.*i = 0;
        } else if (type == kColReal && carryI != nullptr && o.*d != 0.0) {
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
        if (type == kColInteger) return StringHelper::int2String(o.*i);
        if (type == kColReal) return StringHelper::doubleTostring(o.*d);
        return o.*s;
    }
    // get() as a typed value (the text of which get() gives).
    HBRColumnValue value(const T& o) const {
        HBRColumnValue v;
        v.name = &name;
        v.kind = type;
        if (type == kColInteger) v.integer = o.*i;
        else if (type == kColReal) v.real = o.*d;
        else v.text = &(o.*s);
        return v;
    }
    void set(T& o, const std::string& v) const {
        if (type == kColInteger) o.*i = StringHelper::string2int(v);
        else if (type == kColReal) o.*d = StringHelper::stringTodouble(v);
        else o.*s = v;
    }

    // set() with the text of `slot` of `row` (-1: the empty text). A value
    // that the member holds as it is (an integer in an int, a real in a
    // double, a text in a text) is taken without the text: what set() would
    // make of the text is that value (an integer clamped to the int range, a
    // real read back exactly from its shortest text). `cell` is what the
    // slot holds, as HBRRowView::cells read it.
    void read(T& o, const HBRRowView& row, int slot, const HBRRowView::Cell& cell, std::string& scratch) const {
        const int kind = cell.kind;
        const long long integer = cell.integer;
        const double real = cell.real;
        if (type == kColInteger && kind == kColInteger) {
            o.*i = integer > INT_MAX ? INT_MAX : integer < INT_MIN ? INT_MIN : static_cast<int>(integer);
        } else if (type == kColReal && kind == kColReal) {
            o.*d = real;
        } else if (type == kColText && kind == kColText) {
            if (cell.bytes != nullptr)
                (o.*s).assign(cell.bytes, cell.size);
            else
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
        out.namesKey = &T::schema();  // the names are the schema's own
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
        // Every slot of the row in one call, then "id" as an int column
        // would read it and each column from its slot.
        // The last cell stands for a slot the row lacks: always empty, also
        // where a wider layout read before left a filled cell in its place.
        cells_.resize(static_cast<size_t>(row.slotCount()) + 1);
        cells_.back() = HBRRowView::Cell();
        row.cells(cells_.data(), row.slotCount());
        auto cellOf = [this](int slot) -> const HBRRowView::Cell& {
            return slot < 0 ? cells_.back() : cells_[static_cast<size_t>(slot)];
        };
        static const RecordColumn<T> id("id", &T::ID);
        id.read(*o, row, slots.id, cellOf(slots.id), scratch_);
        for (size_t k = 0; k < slots.columns.size(); ++k)
            schema.columns[k].read(*o, row, slots.columns[k], cellOf(slots.columns[k]), scratch_);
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
    std::vector<HBRRowView::Cell> cells_;  // of the row being read, and an empty one last
};

// Declarations every record class carries, in a public section of its class
// body; the .cpp defines them with one of the definition macros below.
#define QEM_RECORD_CORE(Class)                                    \
    static DAO* createObject();                                   \
    static const RecordSchema<Class>& schema();                   \
    Mapper* createMapper() override;                              \
    Mapper* sharedMapper() override;                              \
    std::string GetDAOClassName() override;

// The standard FindByID, declared and defined in the class body.
#define QEM_RECORD_FIND_BY_ID(Class) \
    static ResultMsg FindByID(int id, Class*& out) { return findRecordByID<Class>(id, out); }

// The standard FindAll into a list, declared and defined in the class body.
#define QEM_RECORD_FIND_ALL(Class) \
    static ResultMsg FindAll(std::list<Class*>& out) { return findAllRecords<Class>(out); }

// A record with FindAll into a list and no FindByID.
#define QEM_LIST_RECORD(Class)                                    \
    QEM_RECORD_CORE(Class)                                        \
    QEM_RECORD_FIND_ALL(Class)

// The standard record: FindByID and FindAll into a list.
#define QEM_RECORD(Class)                                         \
    QEM_LIST_RECORD(Class)                                        \
    QEM_RECORD_FIND_BY_ID(Class)

// The named mapper of a record class.
#define QEM_MAPPER(MapperClass, Class, Base)                      \
    class MapperClass : public RecordMapper<Class, Base> {};

// Definitions (in the class's .cpp) of what QEM_RECORD_CORE declares. The
// trailing arguments are the columns, written as col("CName_1", &Class::member)
// (qem::col). `Blobs` is an expression without top-level commas giving the
// table's extra BLOB columns ({} for none).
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
        using qem::col;                                                                  \
        static const RecordSchema<Class> s(#Class, Table, Class().daoType,               \
                                           &Class::createObject, {__VA_ARGS__}, Blobs);  \
        return s;                                                                        \
    }                                                                                    \
    static const bool qem_registered_##Class = RecordRegistry::add(&Class::schema().info);

// The definition macros by the declaration macro of the class. They define
// the same (the finders are defined with their declarations); each name says
// which declaration it goes with.

// A record declared with QEM_RECORD_CORE (no finders of its own).
#define QEM_COLUMNS_CORE(Class, MapperClass, Table, ...) \
    QEM_COLUMNS_IMPL(Class, MapperClass, Table, {}, __VA_ARGS__)

// A standard record declared with QEM_RECORD.
#define QEM_COLUMNS(Class, MapperClass, Table, ...) \
    QEM_COLUMNS_IMPL(Class, MapperClass, Table, {}, __VA_ARGS__)

// A record declared with QEM_LIST_RECORD.
#define QEM_LIST_COLUMNS(Class, MapperClass, Table, ...) \
    QEM_COLUMNS_IMPL(Class, MapperClass, Table, {}, __VA_ARGS__)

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

// Single-row declarations without FindByID (in a public section of the class
// body), with the single-row FindAll and save defined.
#define QEM_SINGLE_ROW_RECORD_CORE(Class)                                          \
    QEM_RECORD_CORE(Class)                                                         \
    static ResultMsg FindAll(Class*& out) { return findSingleRecord<Class>(out); } \
    ResultMsg save(int) override { return saveSingleRow<Class>(*this); }

// Single-row declarations with FindByID (in a public section of the class body).
#define QEM_SINGLE_ROW_RECORD(Class)                              \
    QEM_SINGLE_ROW_RECORD_CORE(Class)                             \
    QEM_RECORD_FIND_BY_ID(Class)

// A single-row record declared with QEM_SINGLE_ROW_RECORD_CORE.
#define QEM_SINGLE_ROW_COLUMNS_CORE(Class, MapperClass, Table, ...) \
    QEM_COLUMNS_IMPL(Class, MapperClass, Table, {}, __VA_ARGS__)

// A single-row record declared with QEM_SINGLE_ROW_RECORD.
#define QEM_SINGLE_ROW_COLUMNS(Class, MapperClass, Table, ...) \
    QEM_COLUMNS_IMPL(Class, MapperClass, Table, {}, __VA_ARGS__)

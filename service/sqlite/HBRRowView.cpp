/*
 * Reads the current row of a SQLite statement by slot number, where slot 0 is "id" and the table's
 * columns follow. A caller turns a name into a slot once with slotOf, then asks for the kind and
 * value, or fetches many slots at once through cells. The schema's emptySlots table bounds the
 * slots and marks those the kind and text calls treat as empty, so a slot out of range yields an
 * empty result and does not reach SQLite.
 */
#include "HBRService.h"

#include "SessionEngine.h"
#include "Statement.h"

#include <sqlite3.h>

namespace {
// A slot the row has: 0 ("id") to the number of the table's columns.
bool inRow(const hbr::TableSchema& table, int slot) {
    // The cast turns a negative slot into a huge number, so one comparison covers both ends: -1
    // becomes 4294967295.
    return static_cast<unsigned>(slot) < table.emptySlots.size();
}

// A slot that reads as the empty text: none of the row's, or a BLOB column's
// (the blob calls read it).
bool emptySlot(const hbr::TableSchema& table, int slot) {
    const unsigned s = static_cast<unsigned>(slot);
    return s >= table.emptySlots.size() || table.emptySlots[s] != 0;
}
}  // namespace

unsigned long long HBRRowView::layout() const { return table_.serial; }

int HBRRowView::slotOf(const std::string& name) const {
    if (name == "id") return 0;
    const int pos = table_.find(name);
    // Column positions start at 0 but slot 0 is taken by "id", so position 2 is slot 3; an unknown
    // name gives -1.
    return pos < 0 ? -1 : pos + 1;
}

int HBRRowView::kind(int slot) const {
    if (emptySlot(table_, slot)) return 0;
    switch (sqlite3_column_type(st_.get(), slot)) {
        case SQLITE_INTEGER: return kColInteger;
        case SQLITE_FLOAT: return kColReal;
        case SQLITE_NULL: return 0;
        default: return kColText;
    }
}

// Gets kind and number from a single column lookup. Only the output matching the returned kind is
// written; the other keeps its old value.
int HBRRowView::kind(int slot, long long& integer, double& real) const {
    if (emptySlot(table_, slot)) return 0;
    sqlite3_value* v = sqlite3_column_value(st_.get(), slot);
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER: integer = sqlite3_value_int64(v); return kColInteger;
        case SQLITE_FLOAT: real = sqlite3_value_double(v); return kColReal;
        case SQLITE_NULL: return 0;
        default: return kColText;
    }
}

// Needs room for count cells in out. Besides kind, only the fields belonging to that kind are set,
// so kind must be checked first. Text is not copied: bytes points into SQLite's memory and stays
// valid only until the statement is stepped, reset or finalized.
void HBRRowView::cells(Cell* out, int count) const {
    for (int slot = 0; slot < count; ++slot) {
        Cell& c = out[slot];
        c.kind = 0;
        if (emptySlot(table_, slot)) continue;
        sqlite3_value* v = sqlite3_column_value(st_.get(), slot);
        switch (sqlite3_value_type(v)) {
            case SQLITE_INTEGER: c.integer = sqlite3_value_int64(v); c.kind = kColInteger; break;
            case SQLITE_FLOAT: c.real = sqlite3_value_double(v); c.kind = kColReal; break;
            case SQLITE_NULL: break;
            default: {  // text or blob, byte for byte (as Statement::columnText)
                c.kind = kColText;
                const void* p = sqlite3_value_blob(v);
                const int n = sqlite3_value_bytes(v);
                c.bytes = static_cast<const char*>(p);
                // SQLite returns a null pointer for a zero-length blob, so the size is forced to 0
                // with it.
                c.size = p == nullptr || n <= 0 ? 0 : static_cast<size_t>(n);
                break;
            }
        }
    }
}

int HBRRowView::slotCount() const { return static_cast<int>(table_.emptySlots.size()); }

long long HBRRowView::integer(int slot) const { return inRow(table_, slot) ? st_.columnInt(slot) : 0; }

// A value stored as another type is converted by SQLite: NULL gives 0.0 and the integer 7 gives
// 7.0.
double HBRRowView::real(int slot) const {
    return inRow(table_, slot) ? sqlite3_column_double(st_.get(), slot) : 0.0;
}

void HBRRowView::text(int slot, std::string& out) const {
    if (emptySlot(table_, slot))
        out.clear();
    else
        st_.columnText(slot, out);
}

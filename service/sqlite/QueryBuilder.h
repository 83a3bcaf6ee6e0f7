// Internal to the service library: turns condition lists and order clauses into
// SQL with placeholders, after validating every piece against the table.
//
//   column     "id" or a column of the table (exact name); empty is refused
//   operator   trimmed: = <> != < <= > >= like (like in any letter case)
//   value      'text' (doubled quotes undone) bound as text; a decimal number
//              bound as integer or real; anything else refused
//   connector  trimmed "and" / "or" (any letter case) between conditions;
//              after the last only blanks or nothing
//   order      trimmed "ASC" / "DESC" (any letter case); columns joined by ","
//              (blanks around names ignored), each "id" or a column of the
//              table; ties are broken by ascending id. No clause: id order.
#pragma once

#include "DoubleText.h"
#include "HBRTypes.h"
#include "SessionEngine.h"

#include <cmath>
#include <list>
#include <string>
#include <vector>

namespace hbr {

struct BoundValue {
    enum Kind { Int, Real, Text, Blob } kind = Text;
    long long i = 0;
    double d = 0.0;
    std::string s;  // Text and Blob bytes
    // A Text held by the caller instead of `s` (a row being written): bound
    // without a copy, so it must stay unchanged until the statement has run.
    const std::string* ref = nullptr;

    const std::string& text() const { return ref != nullptr ? *ref : s; }
};

struct QueryParts {
    std::string where;    // "" or " WHERE ..."
    std::string orderBy;  // " ORDER BY ..."
    std::vector<BoundValue> binds;  // in placeholder order
};

class QueryBuilder {
public:
    static ResultMsg conditions(const TableSchema& table, const std::list<IQueryCondition>& conds,
                                QueryParts& out);
    static ResultMsg order(const TableSchema& table, const IOrderClause* order, QueryParts& out);

    // Binds `values` to placeholders first, first + 1, ...
    static void bind(Statement& st, const std::vector<BoundValue>& values, int first);

    // A condition value: 'quoted text' or a decimal number.
    static bool parseValue(const std::string& text, BoundValue& out);
    // A value written into a column of the given type (see addITableData);
    // a refusal names the table and the column.
    static ResultMsg columnValue(const TableSchema& table, const ColumnSchema& column, const std::string& text,
                                 BoundValue& out);
    // A real written into a REAL column: as it is, NaN as kStoredNaN.
    static void realValue(double value, BoundValue& out) {
        if (std::isnan(value)) {
            out.kind = BoundValue::Text;
            out.s.assign(kStoredNaN, kStoredNaNSize);
        } else {
            out.kind = BoundValue::Real;
            out.d = value;
        }
    }
};

}  // namespace hbr

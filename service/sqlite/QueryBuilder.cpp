/*
 * Turns text given by callers into SQL fragments and into typed values for their placeholders.
 * conditions and order put into the SQL just column names known to the table and checked operator,
 * connector and direction words; the values go to the bind list. bind then attaches that list to a
 * statement by position, so the WHERE text and the list must come from the same successful call.
 * columnValue serves writes instead and converts by the type of the target column, where
 * parseValue goes by the look of the text.
 */
#include "QueryBuilder.h"

#include "StringHelper.h"

#include <charconv>
#include <cmath>

namespace hbr {

namespace {

std::string trimmed(std::string s) {
    StringHelper::TrimSpace(s);
    return s;
}

// The whole text is one number (an optional leading '+' allowed, but not a
// second sign after it: "+-5" is no number).
template <typename Number>
bool fullNumber(const std::string& s, Number& v) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = b + s.size();
    // std::from_chars accepts a minus sign but no plus, so the plus is stepped over here.
    if (*b == '+') {
        ++b;
        if (b != e && *b == '-') return false;
    }
    auto r = std::from_chars(b, e, v);
    // Both tests matter: "12a" parses as 12 but stops before the end, and a number too large for
    // the type reports an error.
    return r.ec == std::errc() && r.ptr == e;
}

// Digits with optional sign, fraction and exponent; no "inf"/"nan"/hex.
bool isDecimal(const std::string& s) {
    size_t i = 0, n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    // Counts digits on both sides of the point, so "5." and ".5" pass while "." and "+" fail.
    size_t digits = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        size_t exp = 0;
        while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++exp;
        if (exp == 0) return false;
    }
    return i == n;
}

const char* sqlOperator(const std::string& op) {
    static const char* const ops[] = {"=", "<>", "!=", "<", "<=", ">", ">="};
    // The pointer returned is to the fixed text in this list, not to the caller's string, so what
    // enters the SQL is one of these words.
    for (const char* o : ops)
        if (op == o) return o;
    if (StringHelper::strToLower(op) == "like") return "LIKE";
    return nullptr;
}

bool knownColumn(const TableSchema& table, const std::string& name) {
    return name == "id" || table.find(name) >= 0;
}

}  // namespace

bool QueryBuilder::parseValue(const std::string& text, BoundValue& out) {
    std::string v = trimmed(text);
    // The length test keeps a single quote character from serving as both the opening and the
    // closing quote.
    if (v.size() >= 2 && v.front() == '\'' && v.back() == '\'') {
        std::string inner;
        inner.reserve(v.size() - 2);
        for (size_t i = 1; i + 1 < v.size(); ++i) {
            if (v[i] == '\'') {
                // In 'it''s' the quotes at 3 and 4 form a pair and give one, so the result is
                // it's. The bound i + 2 < size keeps the closing quote out of a pair: 'a'' is
                // refused.
                if (i + 2 < v.size() && v[i + 1] == '\'') {
                    inner += '\'';
                    ++i;
                    continue;
                }
                return false;  // a lone quote would end the literal early
            }
            inner += v[i];
        }
        out.kind = BoundValue::Text;
        out.s = std::move(inner);
        return true;
    }
    if (!isDecimal(v)) return false;
    // Whole numbers are tried as integers first. One beyond the range of long long, such as
    // 9223372036854775808, fails here and is bound as a real below, with the precision of a
    // double.
    if (v.find_first_of(".eE") == std::string::npos && fullNumber(v, out.i)) {
        out.kind = BoundValue::Int;
        return true;
    }
    if (!fullNumber(v, out.d)) return false;
    out.kind = BoundValue::Real;
    return true;
}

ResultMsg QueryBuilder::conditions(const TableSchema& table, const std::list<IQueryCondition>& conds,
                                   QueryParts& out) {
    if (conds.empty()) return ResultMsg();
    std::string where = " WHERE ";
    // Counts from 1, both for the refusal text and to recognise the last condition.
    size_t index = 0;
    for (const IQueryCondition& c : conds) {
        ++index;
        auto refused = [index](const std::string& why) {
            return ResultMsg(kCodeRefused, "condition " + StringHelper::int2String(static_cast<int>(index)) + ": " + why);
        };
        if (c.column.empty()) return refused("empty column");
        if (!knownColumn(table, c.column)) return refused("no column " + c.column + " in " + table.name);
        const char* op = sqlOperator(trimmed(c.op));
        if (op == nullptr) return refused("operator refused: " + c.op);
        BoundValue value;
        if (!parseValue(c.value, value)) return refused("value refused: " + c.value);
        std::string conn = StringHelper::strToLower(trimmed(c.connector));
        bool last = index == conds.size();
        // A connector joins its condition to the next one, so it is required on all but the last
        // and must be blank there.
        if (last ? !conn.empty() : (conn != "and" && conn != "or"))
            return refused("connector refused: '" + c.connector + "'");
        where += quoteIdent(c.column);
        where += ' ';
        where += op;
        where += " ?";
        // No parentheses are added, so SQL's precedence holds: a or b and c means a or (b and c).
        if (!last) where += conn == "and" ? " AND " : " OR ";
        // Values are added as the loop runs, while `where` is set at the end. After a refusal
        // `out` may hold values without their text and must not be used.
        out.binds.push_back(std::move(value));
    }
    out.where = std::move(where);
    return ResultMsg();
}

ResultMsg QueryBuilder::order(const TableSchema& table, const IOrderClause* order, QueryParts& out) {
    if (order == nullptr) {
        out.orderBy = " ORDER BY id";
        return ResultMsg();
    }
    std::string dir = StringHelper::strToUpper(trimmed(order->order));
    if (dir != "ASC" && dir != "DESC") return ResultMsg(kCodeRefused, "order refused: " + order->order);
    std::vector<std::string> columns = StringHelper::splitString(order->column, ",");
    if (columns.empty()) return ResultMsg(kCodeRefused, "order without columns");
    // In SQL a direction applies to a single term, so it is repeated: "day, qty" with DESC sorts
    // by day DESC, qty DESC, id. The closing id also completes the last ", ".
    std::string by = " ORDER BY ";
    for (std::string& col : columns) {
        StringHelper::TrimSpace(col);
        if (!knownColumn(table, col))
            return ResultMsg(kCodeRefused, "order column refused: '" + col + "'");
        by += quoteIdent(col);
        by += ' ';
        by += dir;
        by += ", ";
    }
    by += "id";
    out.orderBy = std::move(by);
    return ResultMsg();
}

void QueryBuilder::bind(Statement& st, const std::vector<BoundValue>& values, int first) {
    // SQLite numbers placeholders from 1, so `first` is 1 when the values start the statement.
    int i = first;
    for (const BoundValue& v : values) {
        switch (v.kind) {
            case BoundValue::Int: st.bindInt(i, v.i); break;
            case BoundValue::Real: st.bindDouble(i, v.d); break;
            case BoundValue::Text:
                if (v.ref != nullptr)
                    st.bindTextUncopied(i, *v.ref);
                else
                    st.bindText(i, v.s);
                break;
            case BoundValue::Blob: st.bindBlob(i, v.s.data(), v.s.size()); break;
        }
        ++i;
    }
}

ResultMsg QueryBuilder::columnValue(const TableSchema& table, const ColumnSchema& column, const std::string& text,
                                    BoundValue& out) {
    auto refused = [&](const char* what) {
        return ResultMsg(kCodeRefused, std::string(what) + " column " + column.name + " of " + table.name + ": " + text);
    };
    switch (column.type) {
        case kColInteger:
            // Empty text becomes 0, the same as the column's default. "2.5" fails as an integer,
            // parses as a real and is refused because trunc gives 2; "1e3" passes as 1000. Blanks
            // are not trimmed here, so " 5" is refused.
            if (text.empty()) {
                out.kind = BoundValue::Int;
                out.i = 0;
            } else if (fullNumber(text, out.i)) {
                out.kind = BoundValue::Int;
            } else if (fullNumber(text, out.d)) {
                // A whole real ("2.0", "1e3") goes in as it is: SQLite stores
                // it as an integer where it fits. A fraction or an infinity
                // would stay a real in the integer column, and NaN is none.
                if (!std::isfinite(out.d) || std::trunc(out.d) != out.d)
                    return refused("not an integer for integer");
                out.kind = BoundValue::Real;
            } else {
                return refused("not a number for integer");
            }
            return ResultMsg();
        case kColReal: {
            double d = 0.0;
            // Empty text leaves `d` at 0.0. isDecimal is not applied here, so "inf" and "nan" are
            // accepted, and realValue turns NaN into its stored text form.
            if (!text.empty() && !fullNumber(text, d)) return refused("not a number for real");
            realValue(d, out);
            return ResultMsg();
        }
        case kColText:
            out.kind = BoundValue::Text;
            // Taken as it stands: quotes and blanks are part of the value, unlike in parseValue.
            out.s = text;
            return ResultMsg();
        default:
            return ResultMsg(kCodeRefused, "blob column " + column.name + " is written by the blob calls only");
    }
}

}  // namespace hbr

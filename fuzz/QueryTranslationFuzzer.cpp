// Fuzz target: the service's translation of query conditions and order
// clauses, against a fixture table.
//
// Input, as text lines: the first line names the table; "#order DIR|COLUMNS"
// gives an order clause; "#set COLUMN|VALUE" adds a column to the row of the
// update; every other line is one condition "column|operator|value|connector".
//
// What must hold: nothing crashes; a refused read hands out no row and the
// streaming read answers the same; a refused delete or update changes nothing
// (the file's content and the connection's change count stay as they were);
// an accepted one is rolled back to the fixture; a single equality on an
// integer or text column finds exactly the fixture's rows with that value.
#include "FuzzSupport.h"

#include "HBRService.h"
#include "sqlite/SessionAccess.h"
#include "StringHelper.h"

#include <sqlite3.h>

#include <charconv>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kTable = "T_Fix_1";
// The name holds a double quote, a semicolon and a comment mark, so a statement that inserts it
// without doubling the quote would end the identifier early and the fixture inserts or reads would
// show it.
const char* const kWeird = "CWeird\"; DROP TABLE T_Fix_1; --_1";
const std::vector<std::string> kTables = {kTable, "T_Other_1"};

// Copy in memory of the columns that expectedMatches compares. The id is counted here and not read
// back, so rows must be inserted in the order they are listed, into a table whose ids start at 1.
struct FixtureRow {
    long long id;
    long long number;
    std::string text;
};

// Built once and shared by every input. Each run must therefore end with the data tables equal to
// `content`, or the next input would be judged against the wrong rows.
struct Fixture {
    HBRService service;
    HBRSession* session = nullptr;
    InstanceDataManager* idm = nullptr;
    std::vector<FixtureRow> rows;  // of T_Fix_1
    std::string content;          // of the whole file, committed
};
Fixture* fixture = nullptr;

MetaModelVersion fixtureModel() {
    MetaModelVersion m;
    m.modelName = "M_QueryFuzz";
    m.modelCode = "QF";
    m.version = 1;
    m.tables.push_back({kTable,
                        {{"CInt_1", kColInteger, true},
                         {"CText_1", kColText, false},
                         {"CReal_1", kColReal, false},
                         {"CBlob_1", kColBlob, false},
                         {kWeird, kColText, false}}});
    m.tables.push_back({"T_Other_1", {{"CInt_1", kColInteger, false}}});
    return m;
}

// Every row of the data tables, through the session's own connection (pending
// writes included).
std::string contentOf(sqlite3* db) {
    std::string out;
    for (const std::string& table : kTables) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, ("SELECT * FROM \"" + table + "\" ORDER BY id").c_str(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                // The type is read before sqlite3_column_blob, which may convert the value and
                // leave the type undefined. It also tells NULL from an empty text, since both add
                // no bytes.
                out += std::to_string(sqlite3_column_type(st, c)) + ":";
                const void* p = sqlite3_column_blob(st, c);
                if (p != nullptr) out.append(static_cast<const char*>(p), static_cast<size_t>(sqlite3_column_bytes(st, c)));
                // Marks after each value, row and table keep neighbours apart: "ab" followed by
                // "c" must not look like "a" followed by "bc".
                out += '\x1f';
            }
            out += '\x1e';
        }
        sqlite3_finalize(st);
        out += '\x1d';
    }
    return out;
}

ITableData rowOf(const std::string& table, const std::vector<std::pair<std::string, std::string>>& columns) {
    ITableData row;
    row.tableName = table;
    row.colCount = 0;
    for (const auto& [name, value] : columns) {
        // The input may hold more #set lines than a row has slots; the surplus is dropped so that
        // the arrays are not overrun.
        if (row.colCount == ITableData::kSlots) break;
        row.colNames[row.colCount] = name;
        // Values are declared as text whatever the column's own type, so numbers also reach the
        // service in text form.
        row.colTypes[row.colCount] = kColText;
        row.colValues[row.colCount] = value;
        ++row.colCount;
    }
    return row;
}

void insert(const std::string& table, const std::vector<std::pair<std::string, std::string>>& columns) {
    ResultMsg r = fixture->idm->addITableData(rowOf(table, columns), 1);
    fuzz::require(r.code == 0, "fixture insert: " + r.msg);
}

// The order is fixed: file, session, manager, rows, commit, and only then the snapshot. Taken
// after the commit, `content` is the state that a later rollback returns to.
void buildFixture() {
    const std::string folder = fuzz::enterScratchFolder("qem-fuzz-query");
    const std::string path = folder + "fixture.hbr";
    ResultMsg r = HBRService::createConfigDatabase(path, fixtureModel());
    fuzz::require(r.code == 0, "fixture file: " + r.msg);
    fixture = new Fixture();
    r = fixture->service.createSession(path, fixture->session);
    fuzz::require(r.code == 0, "fixture session: " + r.msg);
    r = fixture->session->createInstanceDataManager(fixture->idm, 1);
    fuzz::require(r.code == 0, "fixture manager: " + r.msg);

    // Includes both ends of the 32-bit range and a repeated 7, so that an equality can have
    // several hits.
    const long long numbers[] = {-5, 0, 1, 7, 7, 42, 2147483647, -2147483648LL, 100};
    // The texts hold quotes, like wildcards, a zero byte, non-ASCII characters and a pair
    // differing only in case, all of which an equality must take literally. The zero byte needs
    // the explicit length 6, or the string would stop at "nul".
    const std::string texts[] = {"", "a", "A", "abc", "O'Brien", "100%", "a_c", "x' OR '1'='1",
                                 std::string("nul\0in", 6), "船体", "7", "%", "_"};
    const char* reals[] = {"0", "-1.5", "3.25", "1e300", "7"};
    long long id = 0;
    for (size_t k = 0; k < 16; ++k) {
        // The lists have different lengths, so values pair up differently as they wrap: k = 13
        // gives id 14 with number 7 and the empty text.
        FixtureRow row{++id, numbers[k % 9], texts[k % 13]};
        insert(kTable, {{"CInt_1", std::to_string(row.number)},
                        {"CText_1", row.text},
                        {"CReal_1", reals[k % 5]},
                        {kWeird, row.text + "!"}});
        fixture->rows.push_back(row);
    }
    for (int k = 0; k < 3; ++k) insert("T_Other_1", {{"CInt_1", std::to_string(k)}});
    r = fixture->session->commit();
    fuzz::require(r.code == 0, "fixture commit: " + r.msg);
    fixture->content = contentOf(hbr::SessionAccess::handle(*fixture->session));
}

// The value of a condition when it is a plain integer or a quoted text (the
// service's rules, written again here as the oracle).
bool integerValue(std::string v, long long& out) {
    StringHelper::TrimSpace(v);
    if (v.empty() || v.find_first_not_of("+-0123456789") != std::string::npos) return false;
    // std::from_chars takes a leading minus but no plus, so one plus is stepped over.
    const char* b = v.data() + (v[0] == '+' ? 1 : 0);
    auto r = std::from_chars(b, v.data() + v.size(), out);
    // Requiring the end of the text refuses "7-2", which passes the character test but stops after
    // the 7. A number too large for long long fails through the error code.
    return r.ec == std::errc() && r.ptr == v.data() + v.size();
}

bool quotedValue(std::string v, std::string& out) {
    StringHelper::TrimSpace(v);
    if (v.size() < 2 || v.front() != '\'' || v.back() != '\'') return false;
    out.clear();
    for (size_t i = 1; i + 1 < v.size(); ++i) {
        if (v[i] == '\'') {
            // A quote inside must be doubled, and its partner must lie before the closing quote:
            // 'O''Brien' gives O'Brien, while 'a'b' and ''' are refused.
            if (i + 2 >= v.size() || v[i + 1] != '\'') return false;
            ++i;
        }
        out += v[i];
    }
    return true;
}

// Rows a single equality must find, or -1 when the oracle does not know.
long long expectedMatches(const std::string& table, const std::list<IQueryCondition>& conds) {
    if (table != kTable || conds.size() != 1) return -1;
    const IQueryCondition& c = conds.front();
    std::string op = c.op, conn = c.connector;
    StringHelper::TrimSpace(op);
    StringHelper::TrimSpace(conn);
    // A trailing connector makes the condition more than a plain equality, so the oracle gives no
    // answer.
    if (op != "=" || !conn.empty()) return -1;
    long long number = 0;
    std::string text;
    long long n = 0;
    if ((c.column == "CInt_1" || c.column == "id") && integerValue(c.value, number)) {
        // For CInt_1 = 7 this counts 4, the rows with ids 4, 5, 13 and 14.
        for (const FixtureRow& r : fixture->rows) n += (c.column == "id" ? r.id : r.number) == number;
        return n;
    }
    if (c.column == "CText_1" && quotedValue(c.value, text)) {
        // The comparison is exact and case matters: 'a' counts rows 2 and 15, not the "A" of rows
        // 3 and 16.
        for (const FixtureRow& r : fixture->rows) n += r.text == text;
        return n;
    }
    return -1;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    buildFixture();
    return 0;
}

// Parses the input, reads twice, then tries a delete and an update on the same session without
// committing, and rolls both back at the end.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> lines = fuzz::linesOf(data, size);
    const std::string table = lines.empty() ? kTable : lines[0];
    std::list<IQueryCondition> conds;
    std::unique_ptr<IOrderClause> order;
    std::vector<std::pair<std::string, std::string>> set;
    // Reading stops at the eighth condition, so #order and #set lines after it have no effect.
    for (size_t i = 1; i < lines.size() && conds.size() < 8; ++i) {
        const std::string& line = lines[i];
        if (line.rfind("#order ", 0) == 0) {
            std::vector<std::string> f = fuzz::fieldsOf(line.substr(7), 2);
            // A later #order line replaces an earlier one; without a '|' the column stays empty.
            order = std::make_unique<IOrderClause>();
            order->order = f[0];
            order->column = f[1];
        } else if (line.rfind("#set ", 0) == 0) {
            std::vector<std::string> f = fuzz::fieldsOf(line.substr(5), 2);
            set.emplace_back(f[0], f[1]);
        } else {
            std::vector<std::string> f = fuzz::fieldsOf(line, 4);
            conds.push_back({f[0], f[1], f[2], f[3]});
        }
    }
    // Gives the update a column to write even when the input names none.
    if (set.empty()) set.emplace_back("CText_1", "changed by the fuzzer");

    InstanceDataManager& idm = *fixture->idm;
    sqlite3* db = hbr::SessionAccess::handle(*fixture->session);

    std::list<ITableData> rows;
    ResultMsg read = idm.getITableData(table, conds, rows, order.get());
    size_t streamed = 0;
    ResultMsg stream = idm.forEachITableData(table, conds, order.get(), [&](const ITableData&) { ++streamed; });
    fuzz::require(read.code == stream.code, "list and streaming reads disagree: " + read.msg + " / " + stream.msg);
    if (read.code != 0) {
        fuzz::require(rows.empty(), "a refused read handed out rows");
        fuzz::require(!read.msg.empty(), "a refusal without a message");
    } else {
        fuzz::require(streamed == rows.size(), "the streaming read found another number of rows");
        long long expected = expectedMatches(table, conds);
        // A negative count means the oracle cannot judge these conditions, so the number of rows
        // goes unchecked.
        fuzz::require(expected < 0 || static_cast<long long>(rows.size()) == expected,
                      "an equality found " + std::to_string(rows.size()) + " rows, the fixture holds " +
                          std::to_string(expected));
    }

    std::string before = contentOf(db);
    // The change count complements the content: it also rises when a row is rewritten with the
    // values it already had.
    long long changes = sqlite3_total_changes64(db);
    ResultMsg deleted = idm.deleteITableDataByCondition(table, conds);
    if (deleted.code != 0) {
        fuzz::require(contentOf(db) == before && sqlite3_total_changes64(db) == changes,
                      "a refused delete changed the file: " + deleted.msg);
    } else {
        // Without a condition the delete would cover the whole table, so the service has to refuse
        // it.
        fuzz::require(!conds.empty(), "a delete without a condition was accepted");
    }

    // Taken again because an accepted delete has already changed the pending content; the earlier
    // snapshot would blame the update for it.
    before = contentOf(db);
    changes = sqlite3_total_changes64(db);
    ResultMsg updated = idm.updateITableData(rowOf(table, set), conds);
    if (updated.code != 0) {
        fuzz::require(contentOf(db) == before && sqlite3_total_changes64(db) == changes,
                      "a refused update changed the file: " + updated.msg);
    }

    // Runs whether the writes were accepted or refused, so the next input starts from the
    // committed fixture.
    const ResultMsg rolledBack = fixture->session->rollback();
    fuzz::require(rolledBack.code == 0, "the rollback failed: " + rolledBack.msg);
    fuzz::require(contentOf(db) == fixture->content, "the rollback did not restore the fixture");
    return 0;
}

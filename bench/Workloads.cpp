#include "Workloads.h"

#include "BenchEnvironment.h"
#include "HBRService.h"
#include "HarboraNew.h"
#include "HeapCounter.h"
#include "OwnedList.h"
#include "RawRecords.h"
#include "RawTable.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <iomanip>
#include <list>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

namespace {

template <class Row>
using DaoOf = typename Row::DaoType;

template <class Row>
const char* kindOf();
template <>
const char* kindOf<RawStiffener>() { return "stiffener"; }
template <>
const char* kindOf<RawPlate>() { return "plate"; }

template <class Row>
std::vector<Row> rawRows(int n) {
    std::vector<Row> rows(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) rows[static_cast<size_t>(i)].fill(i);
    return rows;
}

// Goes through the raw row so that both sides store the same field values. toDao() does not copy
// the id; the insert closures set ID themselves.
template <class Row>
std::vector<DaoOf<Row>> libRecords(int n) {
    std::vector<DaoOf<Row>> records(static_cast<size_t>(n));
    Row r;
    for (int i = 0; i < n; ++i) {
        r.fill(i);
        r.toDao(records[static_cast<size_t>(i)]);
    }
    return records;
}

// A shared list of records that deletes the records it still holds.
template <class T>
std::shared_ptr<OwnedList<T>> ownedList() {
    return std::make_shared<OwnedList<T>>();
}

void check(const ResultMsg& r, const char* what) {
    if (r.code != 0) throw std::runtime_error(std::string(what) + ": " + r.msg);
}

// The FindByID workload also compares ids with this, using 0 for a row that was not found.
void expectCount(long long have, long long want) {
    if (have != want)
        throw std::runtime_error("expected " + std::to_string(want) + " rows, found " + std::to_string(have));
}

// One side of a workload: `prepare` runs untimed before every timed `run`.
struct Side {
    std::function<void()> prepare = [] {};
    std::function<void()> run;
};

// The two sides of a workload on the same rows.
struct Pair {
    Side lib, raw;
};

// Times both sides of a workload in every iteration, in alternating order
// (so that drifts of this noisy machine hit both alike), and reports their
// times per iteration and the ratio as counters: "lib_us", "raw_us", "ratio".
void runPaired(benchmark::State& state, const std::function<Pair()>& make) {
    using Clock = std::chrono::steady_clock;
    try {
        // Setup comes before the loop and so stays out of the measured time. The benchmark
        // function is called again for further repetitions, so a factory must cope with tables
        // that an earlier call left filled.
        Pair p = make();
        auto timed = [](Side& side) {
            side.prepare();
            const auto t0 = Clock::now();
            side.run();
            return std::chrono::duration<double>(Clock::now() - t0).count();
        };
        double lib = 0.0, raw = 0.0;
        bool libFirst = true;
        for (auto _ : state) {
            double a, b;
            if (libFirst) {
                a = timed(p.lib);
                b = timed(p.raw);
            } else {
                b = timed(p.raw);
                a = timed(p.lib);
            }
            libFirst = !libFirst;
            lib += a;
            raw += b;
            state.SetIterationTime(a + b);
        }
        using benchmark::Counter;
        // For example, 2 iterations totalling 0.006 s for the library and 0.004 s for raw give
        // lib_us 3000, raw_us 2000 and ratio 1.5. The ratio is already formed from totals, so it
        // carries no averaging flag.
        state.counters["lib_us"] = Counter(lib * 1e6, Counter::kAvgIterations);
        state.counters["raw_us"] = Counter(raw * 1e6, Counter::kAvgIterations);
        state.counters["ratio"] = Counter(raw > 0.0 ? lib / raw : 0.0);
    } catch (const std::exception& e) {
        // A failure in setup or in a run becomes this benchmark's error, and RatioReporter leaves
        // such a run out of its tables.
        state.SkipWithError(e.what());
    }
}

// --- 1. bulk insert: save(1) each, one commit ------------------------------

template <class Row>
Pair insertPair(int n) {
    BenchEnvironment& env = BenchEnvironment::get();
    env.useWorkDB(env.libWrite);
    auto libTable = std::make_shared<RawTable<Row>>(*env.libWriteRaw);
    auto rawTable = std::make_shared<RawTable<Row>>(*env.rawWriteConn);
    auto records = std::make_shared<std::vector<DaoOf<Row>>>(libRecords<Row>(n));
    auto rows = std::make_shared<std::vector<Row>>(rawRows<Row>(n));
    Pair p;
    p.lib.prepare = [=] {
        libTable->clear();
        // The same objects are saved again in the next run, so their ids go back to -1, the value
        // used here for a record not yet stored.
        for (auto& r : *records) r.ID = -1;
    };
    p.lib.run = [=] {
        for (auto& r : *records) (void)r.save(1);  // measured, not checked: the commit after it is
        check(HarboraNew::updateCommit(), "updateCommit");
    };
    p.raw.prepare = [=] { rawTable->clear(); };
    p.raw.run = [=] { rawTable->insertAll(*rows); };
    return p;
}

// --- 2. FindAll of every row -------------------------------------------------

template <class Row>
Pair findAllPair(int n) {
    BenchEnvironment& env = BenchEnvironment::get();
    env.useWorkDB(env.libRead);
    // resize() adds just the missing rows, so a repeated call at the same size costs little more
    // than a count.
    RawTable<Row>(*env.libReadRaw).resize(n);
    auto rawTable = std::make_shared<RawTable<Row>>(*env.rawReadConn);
    rawTable->resize(n);
    auto objects = ownedList<DaoOf<Row>>();
    auto rows = std::make_shared<std::vector<Row>>();
    Pair p;
    // What the previous run found is released untimed, on both sides.
    p.lib.prepare = [=] { objects->clear(); };
    p.lib.run = [=] {
        check(DaoOf<Row>::FindAll(*objects), "FindAll");
        expectCount(static_cast<long long>(objects->size()), n);
    };
    // Assigning a new vector also gives up the old capacity. clear() would keep it and spare later
    // runs the growth that the first run had to pay for.
    p.raw.prepare = [=] { *rows = std::vector<Row>(); };
    p.raw.run = [=] {
        rawTable->findAll(*rows);
        expectCount(static_cast<long long>(rows->size()), n);
    };
    return p;
}

// --- 3. FindByPanelID: ten rows out of n ----------------------------------------

template <class Row>
Pair byPanelPair(int n) {
    BenchEnvironment& env = BenchEnvironment::get();
    env.useWorkDB(env.libRead);
    RawTable<Row>(*env.libReadRaw).resize(n);
    auto rawTable = std::make_shared<RawTable<Row>>(*env.rawReadConn);
    rawTable->resize(n);
    // Both sides ask for the same panels in the same order.
    auto libPick = std::make_shared<std::minstd_rand>(12);
    auto rawPick = std::make_shared<std::minstd_rand>(12);
    // fill() puts ten consecutive rows in a panel, so 10000 rows give panels 0 to 999 with exactly
    // ten rows each. The count checks below rely on n being a multiple of ten, and n below 10
    // would make the modulus zero.
    const auto panels = static_cast<unsigned>(n / 10);
    Pair p;
    p.lib.run = [=] {
        OwnedList<DaoOf<Row>> found;
        ResultMsg r = DaoOf<Row>::FindByPanelID(static_cast<int>((*libPick)() % panels), found);
        const auto size = static_cast<long long>(found.size());
        // Releasing the records belongs to the timed part, as the raw side also destroys its
        // vector inside run.
        found.clear();
        check(r, "FindByPanelID");
        expectCount(size, 10);
    };
    p.raw.run = [=] {
        std::vector<Row> found;
        rawTable->findByPanel(static_cast<int>((*rawPick)() % panels), found);
        expectCount(static_cast<long long>(found.size()), 10);
    };
    return p;
}

// --- 4. FindByID ----------------------------------------------------------------

template <class Row>
Pair byIdPair(int n) {
    BenchEnvironment& env = BenchEnvironment::get();
    env.useWorkDB(env.libRead);
    RawTable<Row>(*env.libReadRaw).resize(n);
    auto rawTable = std::make_shared<RawTable<Row>>(*env.rawReadConn);
    rawTable->resize(n);
    auto libPick = std::make_shared<std::minstd_rand>(34);
    auto rawPick = std::make_shared<std::minstd_rand>(34);
    const auto ids = static_cast<unsigned>(n);
    Pair p;
    p.lib.run = [=] {
        // Ids run from 1 to n after resize(), so a remainder of 0 asks for id 1 and n - 1 asks for
        // id n. Equal seeds give both sides the same sequence of ids.
        const int id = 1 + static_cast<int>((*libPick)() % ids);
        DaoOf<Row>* found = nullptr;
        ResultMsg r = DaoOf<Row>::FindByID(id, found);
        const long long got = found == nullptr ? 0 : found->ID;
        // Deleted before the checks, which may throw; the id was copied out first.
        delete found;
        check(r, "FindByID");
        expectCount(got, id);
    };
    p.raw.run = [=] {
        const int id = 1 + static_cast<int>((*rawPick)() % ids);
        Row found;
        expectCount(rawTable->findById(id, found) ? found.id : 0, id);
    };
    return p;
}

// --- 5. update of n stored records: save(1) each on its id, one commit -------------

template <class Row>
Pair updatePair(int n) {
    BenchEnvironment& env = BenchEnvironment::get();
    env.useWorkDB(env.libWrite);
    RawTable<Row> libTable(*env.libWriteRaw);
    // resize() keeps rows that are already there, so clearing first removes what inserts or
    // earlier updates left. clear() does not reset the id sequence, so the new ids need not start
    // at 1; FindAll reads the actual ones back for the saves.
    libTable.clear();
    libTable.resize(n);
    auto records = ownedList<DaoOf<Row>>();
    check(DaoOf<Row>::FindAll(*records), "FindAll");
    auto rawTable = std::make_shared<RawTable<Row>>(*env.rawWriteConn);
    rawTable->clear();
    rawTable->resize(n);
    auto rows = std::make_shared<std::vector<Row>>();
    rawTable->findAll(*rows);
    Pair p;
    p.lib.run = [=] {
        for (auto* r : *records) {
            // Changing a field in each run means that a save never writes back just what the row
            // already holds. The raw side does its increments inside the timed part too.
            r->appID += 1;
            (void)r->save(1);  // as above
        }
        check(HarboraNew::updateCommit(), "updateCommit");
    };
    p.raw.run = [=] {
        for (Row& r : *rows) r.appID += 1;
        rawTable->updateAll(*rows);
    };
    return p;
}

// --- 6. one committed save(0) of a new record ------------------------------------

template <class Row>
Pair singleSavePair(int) {
    BenchEnvironment& env = BenchEnvironment::get();
    env.useWorkDB(env.libWrite);
    // Both tables are emptied during setup but not between runs, so they grow by one row per
    // iteration, up to 40 with the registered iteration count.
    RawTable<Row>(*env.libWriteRaw).clear();
    auto record = std::make_shared<DaoOf<Row>>(libRecords<Row>(1).front());
    auto rawTable = std::make_shared<RawTable<Row>>(*env.rawWriteConn);
    rawTable->clear();
    auto row = std::make_shared<Row>(rawRows<Row>(1).front());
    Pair p;
    p.lib.run = [=] {
        record->ID = -1;
        check(record->save(0), "save(0)");
    };
    p.raw.run = [=] { rawTable->insertCommitted(*row); };
    return p;
}

// --- 7. opening and closing a session on a project file ---------------------------

// What an open of a file of the library reads, through a plain connection:
// the identity and the page count inside one read transaction.
void rawOpenAndCheck(const std::string& path) {
    sqlite3* db = nullptr;
    const bool opened = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    const bool read =
        opened && sqlite3_exec(db,
                               "BEGIN; SELECT modelName, modelCode, version, description FROM HBR_Identity LIMIT 1;"
                               " PRAGMA page_count; PRAGMA page_size; ROLLBACK; PRAGMA synchronous = FULL",
                               nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    if (!read) throw std::runtime_error("raw open of " + path + " failed");
}

Pair openPair(int n) {
    const std::string path = BenchEnvironment::get().libRead;
    Pair p;
    p.lib.run = [=] {
        for (int k = 0; k < n; ++k) {
            HBRSession* session = nullptr;
            check(HarboraNew::getCurrService()->createSession(path, session), "createSession");
            delete session;
        }
    };
    p.raw.run = [=] {
        for (int k = 0; k < n; ++k) rawOpenAndCheck(path);
    };
    return p;
}

// --- registration ------------------------------------------------------------------

std::string sizeText(int n) {
    // Gives "10k", "100k" and "1M" for the registered sizes. RatioReporter pairs results by the
    // endings "/10k" and "/1M", so a change here must be matched there.
    return n >= 1000000 ? std::to_string(n / 1000000) + "M" : std::to_string(n / 1000) + "k";
}

// One workload on one table and size. `iterations` 0 lets the library choose.
void add(const std::string& name, Pair (*make)(int), int n, int iterations, int repetitions) {
    auto* b = benchmark::RegisterBenchmark(name.c_str(), [make, n](benchmark::State& s) {
        runPaired(s, [make, n] { return make(n); });
    });
    b->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(repetitions)->ReportAggregatesOnly(true);
    if (iterations > 0) b->Iterations(iterations);
}

template <class Row>
void registerReads(int n) {
    const std::string kind = kindOf<Row>();
    if (n == 100000) add("2_FindAll/" + kind + "/100k", findAllPair<Row>, n, 3, 7);
    add("3_FindByPanelID/" + kind + "/" + sizeText(n), byPanelPair<Row>, n, 0, 3);
    if (n != 100000) add("4_FindByID/" + kind + "/" + sizeText(n), byIdPair<Row>, n, 0, 3);
}

template <class Row>
void registerWrites() {
    const std::string kind = kindOf<Row>();
    add("1_Insert/" + kind + "/10k", insertPair<Row>, 10000, 3, 7);
    add("1_Insert/" + kind + "/100k", insertPair<Row>, 100000, 1, 7);
    add("5_Update/" + kind + "/10k", updatePair<Row>, 10000, 3, 7);
    add("6_SingleSave/" + kind, singleSavePair<Row>, 1, 40, 5);
}

}  // namespace

void registerWorkloads() {
    add("7_Open/300", openPair, 300, 0, 5);
    registerWrites<RawStiffener>();
    registerWrites<RawPlate>();
    for (int n : {10000, 100000, 1000000}) {
        registerReads<RawStiffener>(n);
        registerReads<RawPlate>(n);
    }
}

void reportFindAllMemory(std::ostream& out) {
    constexpr int kRows = 100000;
    BenchEnvironment& env = BenchEnvironment::get();
    env.useWorkDB(env.libRead);
    RawTable<RawStiffener>(*env.libReadRaw).resize(kRows);

    OwnedList<D2_LongStiffenerDAO> found;
    (void)D2_LongStiffenerDAO::FindAll(found);  // warm: plug-in loaded, layouts read
    // Emptied before counting starts, because freeing these records during the count would lower
    // net().
    found.clear();

    const sqlite3_int64 sqliteBefore = sqlite3_memory_used();
    // Resets SQLite's high-water mark to its present use, so that the later reading less
    // sqliteBefore is the peak since this point.
    sqlite3_memory_highwater(1);
    HeapCounter::start();
    ResultMsg r = D2_LongStiffenerDAO::FindAll(found);
    HeapCounter::stop();
    const auto sqlitePeak = static_cast<std::size_t>(sqlite3_memory_highwater(0) - sqliteBefore);
    const auto peak = static_cast<std::size_t>(HeapCounter::peak());
    const auto held = static_cast<std::size_t>(HeapCounter::net());
    std::size_t objects = 0;
    // Usable sizes are what HeapCounter adds up as well, so the quotients below compare like with
    // like. Memory that a record owns outside its own block is not included here.
    for (D2_LongStiffenerDAO* o : found) objects += malloc_usable_size(o);
    found.clear();

    auto mib = [](std::size_t b) { return static_cast<double>(b) / (1024.0 * 1024.0); };
    out << std::fixed << std::setprecision(2) << "\nMemory of FindAll, " << kRows
        << " stiffeners (C++ heap, usable sizes; code " << r.code << ")\n"
        << "  returned objects alone        " << mib(objects) << " MiB\n"
        << "  held after the call           " << mib(held) << " MiB  (objects + list nodes)\n"
        << "  peak during the call          " << mib(peak) << " MiB\n"
        << "  SQLite's peak above its use   " << mib(sqlitePeak) << " MiB  (its own allocator, page cache)\n"
        << "  peak / objects alone          " << static_cast<double>(peak) / static_cast<double>(objects)
        << "\n  peak / held after the call    " << static_cast<double>(peak) / static_cast<double>(held)
        << "\n";
}

}  // namespace bench

#include "Workloads.h"

#include "BenchEnvironment.h"
#include "HarboraNew.h"
#include "HeapCounter.h"
#include "RawRecords.h"
#include "RawTable.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <iomanip>
#include <list>
#include <random>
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

template <class T>
void deleteAll(std::list<T*>& objects) {
    for (T* o : objects) delete o;
    objects.clear();
}

// A benchmark stops with an error when the library answers one.
bool failed(benchmark::State& state, const ResultMsg& r, const char* what) {
    if (r.code == 0) return false;
    state.SkipWithError((std::string(what) + ": " + r.msg).c_str());
    return true;
}

bool wrongCount(benchmark::State& state, long long have, long long want) {
    if (have == want) return false;
    state.SkipWithError(("expected " + std::to_string(want) + " rows, found " + std::to_string(have)).c_str());
    return true;
}

// --- 1. bulk insert: save(1) each, one commit ------------------------------

template <class Row>
void insertLib(benchmark::State& state, int n) {
    BenchEnvironment& env = BenchEnvironment::get();
    env.useWorkDB(env.libWrite);
    RawTable<Row> table(*env.libWriteRaw);
    std::vector<DaoOf<Row>> records = libRecords<Row>(n);
    for (auto _ : state) {
        state.PauseTiming();
        table.clear();
        for (auto& r : records) r.ID = -1;
        state.ResumeTiming();
        for (auto& r : records) r.save(1);
        if (failed(state, HarboraNew::updateCommit(), "updateCommit")) return;
    }
    wrongCount(state, table.count(), n);
}

template <class Row>
void insertRaw(benchmark::State& state, int n) {
    BenchEnvironment& env = BenchEnvironment::get();
    RawTable<Row> table(*env.rawWriteConn);
    std::vector<Row> rows = rawRows<Row>(n);
    for (auto _ : state) {
        state.PauseTiming();
        table.clear();
        state.ResumeTiming();
        table.insertAll(rows);
    }
    wrongCount(state, table.count(), n);
}

// --- 2. FindAll of every row -------------------------------------------------

template <class Row>
void findAllLib(benchmark::State& state, int n) {
    BenchEnvironment& env = BenchEnvironment::get();
    env.useWorkDB(env.libRead);
    RawTable<Row>(*env.libReadRaw).resize(n);
    std::list<DaoOf<Row>*> found;
    for (auto _ : state) {
        if (failed(state, DaoOf<Row>::FindAll(found), "FindAll")) return;
        state.PauseTiming();
        if (wrongCount(state, static_cast<long long>(found.size()), n)) return;
        deleteAll(found);
        state.ResumeTiming();
    }
}

template <class Row>
void findAllRaw(benchmark::State& state, int n) {
    BenchEnvironment& env = BenchEnvironment::get();
    RawTable<Row> table(*env.rawReadConn);
    table.resize(n);
    std::vector<Row> found;
    for (auto _ : state) {
        table.findAll(found);
        state.PauseTiming();
        if (wrongCount(state, static_cast<long long>(found.size()), n)) return;
        found = std::vector<Row>();
        state.ResumeTiming();
    }
}

// --- 3. FindByPanelID: ten rows out of n ----------------------------------------

template <class Row>
void byPanelLib(benchmark::State& state, int n) {
    BenchEnvironment& env = BenchEnvironment::get();
    env.useWorkDB(env.libRead);
    RawTable<Row>(*env.libReadRaw).resize(n);
    std::minstd_rand pick(12);
    std::list<DaoOf<Row>*> found;
    for (auto _ : state) {
        const int panel = static_cast<int>(pick() % static_cast<unsigned>(n / 10));
        if (failed(state, DaoOf<Row>::FindByPanelID(panel, found), "FindByPanelID")) return;
        if (wrongCount(state, static_cast<long long>(found.size()), 10)) return;
        deleteAll(found);
    }
}

template <class Row>
void byPanelRaw(benchmark::State& state, int n) {
    BenchEnvironment& env = BenchEnvironment::get();
    RawTable<Row> table(*env.rawReadConn);
    table.resize(n);
    std::minstd_rand pick(12);
    std::vector<Row> found;
    for (auto _ : state) {
        const int panel = static_cast<int>(pick() % static_cast<unsigned>(n / 10));
        table.findByPanel(panel, found);
        if (wrongCount(state, static_cast<long long>(found.size()), 10)) return;
        found.clear();
    }
}

// --- 4. FindByID ----------------------------------------------------------------

template <class Row>
void byIdLib(benchmark::State& state, int n) {
    BenchEnvironment& env = BenchEnvironment::get();
    env.useWorkDB(env.libRead);
    RawTable<Row>(*env.libReadRaw).resize(n);
    std::minstd_rand pick(34);
    for (auto _ : state) {
        const int id = 1 + static_cast<int>(pick() % static_cast<unsigned>(n));
        DaoOf<Row>* found = nullptr;
        if (failed(state, DaoOf<Row>::FindByID(id, found), "FindByID")) return;
        if (wrongCount(state, found == nullptr ? 0 : found->ID, id)) return;
        delete found;
    }
}

template <class Row>
void byIdRaw(benchmark::State& state, int n) {
    BenchEnvironment& env = BenchEnvironment::get();
    RawTable<Row> table(*env.rawReadConn);
    table.resize(n);
    std::minstd_rand pick(34);
    for (auto _ : state) {
        const int id = 1 + static_cast<int>(pick() % static_cast<unsigned>(n));
        Row found;
        if (wrongCount(state, table.findById(id, found) ? found.id : 0, id)) return;
        benchmark::DoNotOptimize(found);
    }
}

// --- 5. update of n stored records: save(1) each on its id, one commit -------------

template <class Row>
void updateLib(benchmark::State& state, int n) {
    BenchEnvironment& env = BenchEnvironment::get();
    env.useWorkDB(env.libWrite);
    RawTable<Row> table(*env.libWriteRaw);
    table.clear();
    table.resize(n);
    std::list<DaoOf<Row>*> records;
    if (failed(state, DaoOf<Row>::FindAll(records), "FindAll")) return;
    for (auto _ : state) {
        for (auto* r : records) {
            r->appID += 1;
            r->save(1);
        }
        if (failed(state, HarboraNew::updateCommit(), "updateCommit")) break;
    }
    deleteAll(records);
}

template <class Row>
void updateRaw(benchmark::State& state, int n) {
    BenchEnvironment& env = BenchEnvironment::get();
    RawTable<Row> table(*env.rawWriteConn);
    table.clear();
    table.resize(n);
    std::vector<Row> rows;
    table.findAll(rows);
    for (auto _ : state) {
        for (Row& r : rows) r.appID += 1;
        table.updateAll(rows);
    }
}

// --- 6. one committed save(0) of a new record ------------------------------------

template <class Row>
void singleLib(benchmark::State& state) {
    BenchEnvironment& env = BenchEnvironment::get();
    env.useWorkDB(env.libWrite);
    RawTable<Row>(*env.libWriteRaw).clear();
    DaoOf<Row> record = libRecords<Row>(1).front();
    for (auto _ : state) {
        record.ID = -1;
        if (failed(state, record.save(0), "save(0)")) return;
    }
}

template <class Row>
void singleRaw(benchmark::State& state) {
    BenchEnvironment& env = BenchEnvironment::get();
    RawTable<Row> table(*env.rawWriteConn);
    table.clear();
    Row row = rawRows<Row>(1).front();
    for (auto _ : state) table.insertCommitted(row);
}

// --- registration ------------------------------------------------------------------

std::string sizeText(int n) {
    return n >= 1000000 ? std::to_string(n / 1000000) + "M" : std::to_string(n / 1000) + "k";
}

using SizedFn = void (*)(benchmark::State&, int);
using PlainFn = void (*)(benchmark::State&);

benchmark::internal::Benchmark* common(benchmark::internal::Benchmark* b, int repetitions) {
    return b->Unit(benchmark::kMicrosecond)->Repetitions(repetitions)->ReportAggregatesOnly(true)->UseRealTime();
}

// One workload on one table: ".../lib" then ".../raw". `iterations` 0 lets
// the library choose.
void pair(const std::string& name, SizedFn lib, SizedFn raw, int n, int iterations, int repetitions) {
    auto add = [&](const std::string& side, SizedFn fn) {
        auto* b = benchmark::RegisterBenchmark((name + "/" + side).c_str(),
                                               [fn, n](benchmark::State& s) { fn(s, n); });
        if (iterations > 0) b->Iterations(iterations);
        common(b, repetitions);
    };
    add("lib", lib);
    add("raw", raw);
}

void pair(const std::string& name, PlainFn lib, PlainFn raw, int iterations, int repetitions) {
    common(benchmark::RegisterBenchmark((name + "/lib").c_str(), lib)->Iterations(iterations), repetitions);
    common(benchmark::RegisterBenchmark((name + "/raw").c_str(), raw)->Iterations(iterations), repetitions);
}

template <class Row>
void registerReads(int n) {
    const std::string kind = kindOf<Row>();
    if (n == 100000) pair("2_FindAll/" + kind + "/100k", findAllLib<Row>, findAllRaw<Row>, n, 3, 3);
    pair("3_FindByPanelID/" + kind + "/" + sizeText(n), byPanelLib<Row>, byPanelRaw<Row>, n, 0, 3);
    if (n != 100000) pair("4_FindByID/" + kind + "/" + sizeText(n), byIdLib<Row>, byIdRaw<Row>, n, 0, 3);
}

template <class Row>
void registerWrites() {
    const std::string kind = kindOf<Row>();
    pair("1_Insert/" + kind + "/10k", insertLib<Row>, insertRaw<Row>, 10000, 3, 3);
    pair("1_Insert/" + kind + "/100k", insertLib<Row>, insertRaw<Row>, 100000, 1, 3);
    pair("5_Update/" + kind + "/10k", updateLib<Row>, updateRaw<Row>, 10000, 3, 3);
    pair("6_SingleSave/" + kind, singleLib<Row>, singleRaw<Row>, 40, 5);
}

}  // namespace

void registerWorkloads() {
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

    std::list<D2_LongStiffenerDAO*> found;
    D2_LongStiffenerDAO::FindAll(found);  // warm: plug-in loaded, layouts read
    deleteAll(found);

    const std::size_t before = HeapCounter::live();
    HeapCounter::resetPeak();
    ResultMsg r = D2_LongStiffenerDAO::FindAll(found);
    const std::size_t peak = HeapCounter::peak() - before;
    const std::size_t held = HeapCounter::live() - before;
    std::size_t objects = 0;
    for (D2_LongStiffenerDAO* o : found) objects += malloc_usable_size(o);
    deleteAll(found);

    auto mib = [](std::size_t b) { return static_cast<double>(b) / (1024.0 * 1024.0); };
    out << std::fixed << std::setprecision(2) << "\nMemory of FindAll, " << kRows
        << " stiffeners (C++ heap, usable sizes; code " << r.code << ")\n"
        << "  returned objects alone        " << mib(objects) << " MiB\n"
        << "  held after the call           " << mib(held) << " MiB  (objects + list nodes)\n"
        << "  peak during the call          " << mib(peak) << " MiB\n"
        << "  peak / objects alone          " << static_cast<double>(peak) / static_cast<double>(objects)
        << "\n  peak / held after the call    " << static_cast<double>(peak) / static_cast<double>(held)
        << "\n";
}

}  // namespace bench

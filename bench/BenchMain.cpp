// The benchmark program: every workload through the library and through raw
// SQLite, then the ratios, the scaling and the memory of FindAll. Google
// Benchmark's flags apply (--benchmark_filter=... runs a subset);
// --no_memory leaves out the memory measurement; --no_log points the
// library's log at a file that cannot be opened, so that it writes no log
// lines (what the lines cost is the difference to a normal run).
#include "BenchEnvironment.h"
#include "HBRService.h"
#include "LogManager.h"
#include "RatioReporter.h"
#include "Workloads.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    bool memory = true, log = true;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no_memory") == 0)
            memory = false;
        else if (std::strcmp(argv[i], "--no_log") == 0)
            log = false;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    int status = 0;
    try {
        bench::BenchEnvironment::get();
        if (!log) {
            HBRService::GetLogger()->setLogFile("");
            std::cout << "The library's log is off: no log lines are written.\n";
        }
        bench::registerWorkloads();
        bench::RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        if (memory) bench::reportFindAllMemory(std::cout);
    } catch (const std::exception& e) {
        std::cerr << "benchmark setup failed: " << e.what() << "\n";
        status = 1;
    }
    bench::BenchEnvironment::shutDown();
    benchmark::Shutdown();
    return status;
}

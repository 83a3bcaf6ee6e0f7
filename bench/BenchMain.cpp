// The benchmark program: every workload through the library and through raw
// SQLite, then the ratios, the scaling and the memory of FindAll. Google
// Benchmark's flags apply (--benchmark_filter=... runs a subset);
// --no_memory leaves out the memory measurement.
#include "BenchEnvironment.h"
#include "RatioReporter.h"
#include "Workloads.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    bool memory = true;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no_memory") == 0)
            memory = false;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    int status = 0;
    try {
        bench::BenchEnvironment::get();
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

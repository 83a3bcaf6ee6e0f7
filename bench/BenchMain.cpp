// The benchmark program: every workload through the library and through raw
// SQLite, then the ratios, the scaling and the memory of FindAll. Google
// Benchmark's flags apply (--benchmark_filter=... runs a subset).
#include "BenchEnvironment.h"
#include "RatioReporter.h"
#include "Workloads.h"

#include <benchmark/benchmark.h>

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    int status = 0;
    try {
        bench::BenchEnvironment::get();
        bench::registerWorkloads();
        bench::RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        bench::reportFindAllMemory(std::cout);
    } catch (const std::exception& e) {
        std::cerr << "benchmark setup failed: " << e.what() << "\n";
        status = 1;
    }
    bench::BenchEnvironment::shutDown();
    benchmark::Shutdown();
    return status;
}

/*
 * Prints the usual console report while collecting one set of figures per workload, then prints
 * two closing tables from them. ReportRuns() fills the map as results arrive, and Finalize() reads
 * it once the runs are over. Table rows come out in name order because the map is sorted.
 */
#include "RatioReporter.h"

#include <cstdio>
#include <vector>

namespace bench {

namespace {

std::string timeText(double us) {
    char buf[32];
    if (us >= 1e6)
        std::snprintf(buf, sizeof buf, "%.3f s", us * 1e-6);
    else if (us >= 1e3)
        std::snprintf(buf, sizeof buf, "%.3f ms", us * 1e-3);
    else
        std::snprintf(buf, sizeof buf, "%.2f us", us);
    return buf;
}

double counter(const benchmark::BenchmarkReporter::Run& r, const char* name) {
    auto it = r.counters.find(name);
    return it == r.counters.end() ? 0.0 : it->second.value;
}

}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
        if (r.error_occurred) continue;
        // A benchmark without repetitions has no median, so its single result is used. Other
        // aggregates, such as mean and stddev, are passed over.
        bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
        bool single = r.run_type == Run::RT_Iteration && r.repetitions <= 1;
        if (!median && !single) continue;
        // function_name lacks the suffixes for iterations and repeats, so keys keep the endings
        // such as "/10k" that Finalize() looks for. The ratio is the median of the ratios, not the
        // quotient of the two medians.
        figures_[r.run_name.function_name] = {counter(r, "lib_us"), counter(r, "raw_us"), counter(r, "ratio")};
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::FILE* out = stdout;
    std::fprintf(out, "\nRatio library / raw SQLite (medians; time per iteration)\n");
    std::fprintf(out, "%-30s %14s %14s %8s\n", "workload", "library", "raw", "ratio");
    for (const auto& kv : figures_)
        std::fprintf(out, "%-30s %14s %14s %8.2f\n", kv.first.c_str(), timeText(kv.second.lib).c_str(),
                     timeText(kv.second.raw).c_str(), kv.second.ratio);

    // Growth of a finder's time from the smallest to the largest table.
    std::fprintf(out, "\nScaling from 10k to 1M rows (time at 1M / time at 10k)\n");
    std::fprintf(out, "%-30s %8s %8s\n", "finder", "library", "raw");
    const std::string small = "/10k";
    for (const auto& kv : figures_) {
        const std::string& name = kv.first;
        if (name.size() < small.size() || name.compare(name.size() - small.size(), small.size(), small) != 0)
            continue;
        const std::string stem = name.substr(0, name.size() - small.size());
        auto large = figures_.find(stem + "/1M");
        // Workloads without a 1M result, such as the inserts, drop out here, and the zero tests
        // guard the divisions below. A finder taking 50 us at 10k and 75 us at 1M prints 1.50.
        if (large == figures_.end() || kv.second.lib <= 0.0 || kv.second.raw <= 0.0) continue;
        std::fprintf(out, "%-30s %8.2f %8.2f\n", stem.c_str(), large->second.lib / kv.second.lib,
                     large->second.raw / kv.second.raw);
    }
    std::fflush(out);
}

}  // namespace bench

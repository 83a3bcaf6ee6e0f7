#include "RatioReporter.h"

#include <cstdio>
#include <vector>

namespace bench {

namespace {

std::string withoutSide(const std::string& name) { return name.substr(0, name.rfind('/')); }

std::string sideOf(const std::string& name) { return name.substr(name.rfind('/') + 1); }

std::string timeText(double s) {
    char buf[32];
    if (s >= 1.0)
        std::snprintf(buf, sizeof buf, "%.3f s", s);
    else if (s >= 1e-3)
        std::snprintf(buf, sizeof buf, "%.3f ms", s * 1e3);
    else
        std::snprintf(buf, sizeof buf, "%.2f us", s * 1e6);
    return buf;
}

}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
        if (r.error_occurred) continue;
        bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
        bool single = r.run_type == Run::RT_Iteration && r.repetitions <= 1;
        if (!median && !single) continue;
        seconds_[r.run_name.function_name] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::FILE* out = stdout;
    std::fprintf(out, "\nRatio library / raw SQLite (median real time per iteration)\n");
    std::fprintf(out, "%-34s %14s %14s %8s\n", "workload", "library", "raw", "ratio");
    std::map<std::string, double> ratios;
    for (const auto& kv : seconds_) {
        if (sideOf(kv.first) != "lib") continue;
        const std::string w = withoutSide(kv.first);
        auto raw = seconds_.find(w + "/raw");
        if (raw == seconds_.end()) continue;
        std::fprintf(out, "%-34s %14s %14s %8.2f\n", w.c_str(), timeText(kv.second).c_str(),
                     timeText(raw->second).c_str(), kv.second / raw->second);
    }

    // Growth of a finder's time from the smallest to the largest table.
    std::fprintf(out, "\nScaling from 10k to 1M rows (time at 1M / time at 10k)\n");
    std::fprintf(out, "%-34s %8s %8s\n", "finder", "library", "raw");
    for (const auto& kv : seconds_) {
        const std::string& name = kv.first;
        const size_t at = name.find("/10k/lib");
        if (at == std::string::npos || at + 8 != name.size()) continue;
        const std::string stem = name.substr(0, at);
        auto get = [&](const std::string& suffix) {
            auto it = seconds_.find(stem + suffix);
            return it == seconds_.end() ? 0.0 : it->second;
        };
        const double lib1m = get("/1M/lib"), raw10k = get("/10k/raw"), raw1m = get("/1M/raw");
        if (lib1m == 0.0 || raw10k == 0.0 || raw1m == 0.0) continue;
        std::fprintf(out, "%-34s %8.2f %8.2f\n", stem.c_str(), lib1m / kv.second, raw1m / raw10k);
    }
    std::fflush(out);
}

}  // namespace bench

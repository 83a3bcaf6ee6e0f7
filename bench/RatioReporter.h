// Console output of Google Benchmark plus, at the end, the ratio library/raw
// of every workload and the scaling of the finders with the table size. Each
// benchmark times both sides in the same iterations and reports the counters
// "lib_us", "raw_us" (time per iteration) and "ratio"; the tables show the
// medians over the repetitions.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Figures {
        double lib = 0.0, raw = 0.0, ratio = 0.0;  // microseconds, microseconds, lib / raw
    };
    std::map<std::string, Figures> figures_;  // by workload name
};

}  // namespace bench

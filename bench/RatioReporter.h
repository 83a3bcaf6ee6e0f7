// Console output of Google Benchmark plus, at the end, the ratio library/raw
// of every workload (medians of the repetitions, real time) and the scaling
// of the finders with the table size.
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
    std::map<std::string, double> seconds_;  // "<workload>/lib" or ".../raw" -> median
};

}  // namespace bench

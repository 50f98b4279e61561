// A console reporter that, after the usual table, sets the benchmarks that
// compete against one another side by side: MDFile against OpenSSL's MD5, and
// ReadXQ of a small and of a large entry, and OpenXQ with every entry of an
// archive kept in memory and of one read from its file, against one MD5 pass
// over their archive.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

  private:
    // Real time per iteration by benchmark function, in each one's own
    // unit (all use ms): the median of the repetitions when the benchmarks
    // ran repeated (interleaved with --benchmark_enable_random_interleaving,
    // so that a change of load hits both sides of a ratio alike), else the
    // one run.
    std::map<std::string, double> realTimes_;
    std::map<std::string, double> medianTimes_;
};

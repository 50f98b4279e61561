#include "ratio_reporter.h"

#include <cstdio>

namespace {

struct Comparison {
    const char* what;
    const char* measured;
    const char* reference;
    bool throughput;  // compare bytes per second rather than time
    // A lower bound when throughput is set, otherwise an upper bound.
    double target;
};

constexpr Comparison kComparisons[] = {
    {"MDFile / OpenSSL MD5 throughput (256 MiB)", "BM_MDFile", "BM_OpenSslMd5", true, 0.95},
    {"ReadXQ small entry / one MD5 pass, time (60 MiB)", "BM_ReadXQSmallEntry",
     "BM_MDFileOfTheArchive", false, 1.15},
    {"ReadXQ large entry / one MD5 pass, time (60 MiB)", "BM_ReadXQLargeEntry",
     "BM_MDFileOfTheArchive", false, 1.15},
    // The handle keeps a copy of every entry and hands out another: two
    // copies of the archive's data more than one MD5 pass.
    {"OpenXQ, every entry / one MD5 pass, time (60 MiB)", "BM_OpenXQEveryEntry",
     "BM_MDFileOfTheArchive", false, 1.30},
    // Too large to keep: the open digests the file, each read digests its
    // entry again as it reads it back.
    {"OpenXQ, every entry / one MD5 pass, time (1 GiB)", "BM_OpenXQLargeEveryEntry",
     "BM_MDFileOfTheLargeArchive", false, 2.30},
};

}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) {
            continue;
        }
        if (run.run_type == Run::RT_Iteration) {
            // Repetitions share a key, so the last one overwrites those before it.
            realTimes_[run.run_name.function_name] = run.GetAdjustedRealTime();
        } else if (run.aggregate_name == "median") {
            medianTimes_[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    // One median is enough to switch every comparison to medians, so single runs and medians never
    // mix in a ratio.
    const auto& times = medianTimes_.empty() ? realTimes_ : medianTimes_;
    for (const Comparison& comparison : kComparisons) {
        const auto measured = times.find(comparison.measured);
        const auto reference = times.find(comparison.reference);
        if (measured == times.end() || reference == times.end()) {
            continue;
        }
        // Throughput is inverse to time when both sides process the same bytes: 100 ms measured
        // against 96 ms gives 0.96, which meets 0.95.
        const double ratio = comparison.throughput ? reference->second / measured->second
                                                   : measured->second / reference->second;
        const bool met =
            comparison.throughput ? ratio >= comparison.target : ratio <= comparison.target;
        std::printf("%-52s %.3f (target %s %.2f: %s)\n", comparison.what, ratio,
                    comparison.throughput ? ">=" : "<=", comparison.target, met ? "met" : "MISSED");
    }
}

// The Tessork benchmarks, reported with the ratios of RatioReporter.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "ratio_reporter.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // Colours only for a terminal, so that logs stay plain text.
    RatioReporter reporter(::isatty(STDOUT_FILENO) ? RatioReporter::OO_Defaults
                                                   : RatioReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

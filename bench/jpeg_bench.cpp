// JPEG24bitXQ against libjpeg-turbo decoding the same 4096 x 4096 JPEG to RGB by itself, side
// by side in one run: through its libjpeg API into a fresh buffer (what JPEG24bitXQ does, but
// top-down), and through TurboJPEG. Every decode allocates and frees its output, as a caller of
// JPEG24bitXQ must. The target is at most 1.15 times libjpeg-turbo's time; the ratios of the
// medians are printed after the table.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <turbojpeg.h>

#include "picture_encoders.h"
#include "tessork.h"

namespace {

constexpr std::uint32_t kSide = 4096;

// Gradients with pixel noise on top, so that the entropy decoder has the work of a photograph
// and not of a flat ramp. Quality 90, 4:2:0: what a camera or an image editor writes.
Bytes makePhotoLikeJpeg() {
    SamplePicture picture = gradientPicture(kSide, kSide, 3, 16, 239);
    std::uint32_t state = 2463534242u;
    for (std::uint16_t& sample : picture.samples) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        sample = static_cast<std::uint16_t>(sample + (state % 33) - 16);
    }
    JpegRecipe recipe;
    recipe.sampling = {{2, 2}, {1, 1}, {1, 1}};
    recipe.quality = 90;
    return encodeJpeg(picture, recipe);
}

const Bytes& benchJpeg() {
    static const Bytes jpeg = makePhotoLikeJpeg();
    return jpeg;
}

void decodeWithJpeg24bitXQ(benchmark::State& state) {
    const Bytes& jpeg = benchJpeg();
    const Blob blob{const_cast<unsigned char*>(jpeg.data()),
                    static_cast<std::uint32_t>(jpeg.size())};
    for (auto _ : state) {
        Image24 image{};
        JPEG24bitXQ(&blob, &image);
        benchmark::DoNotOptimize(image.pixels);
        Free24BMP(&image);
    }
}

void decodeWithLibjpeg(benchmark::State& state) {
    const Bytes& jpeg = benchJpeg();
    for (auto _ : state) {
        jpeg_decompress_struct info{};
        jpeg_error_mgr errors{};
        info.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, jpeg.data(), jpeg.size());
        jpeg_read_header(&info, TRUE);
        info.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info);
        const std::size_t rowLength = std::size_t{info.output_width} * 3;
        auto* pixels = static_cast<JSAMPLE*>(std::malloc(rowLength * info.output_height));
        std::vector<JSAMPROW> rows(info.output_height);
        for (std::size_t y = 0; y < rows.size(); ++y) {
            rows[y] = pixels + y * rowLength;
        }
        while (info.output_scanline < info.output_height) {
            jpeg_read_scanlines(&info, rows.data() + info.output_scanline,
                                info.output_height - info.output_scanline);
        }
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        benchmark::DoNotOptimize(pixels);
        std::free(pixels);
    }
}

void decodeWithTurboJpeg(benchmark::State& state) {
    const Bytes& jpeg = benchJpeg();
    tjhandle decoder = tjInitDecompress();
    for (auto _ : state) {
        int width = 0;
        int height = 0;
        int subsampling = 0;
        int colourSpace = 0;
        tjDecompressHeader3(decoder, jpeg.data(), jpeg.size(), &width, &height, &subsampling,
                            &colourSpace);
        auto* pixels = static_cast<unsigned char*>(std::malloc(std::size_t{3} * width * height));
        if (tjDecompress2(decoder, jpeg.data(), jpeg.size(), pixels, width, 0, height, TJPF_RGB,
                          0) != 0) {
            state.SkipWithError(tjGetErrorStr2(decoder));
        }
        benchmark::DoNotOptimize(pixels);
        std::free(pixels);
    }
    tjDestroy(decoder);
}

double fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

// The console table, then JPEG24bitXQ's time over each library decoder's, for the medians and
// for the fastest runs (the least disturbed by other work on the machine).
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Plain text: the table is read in logs as often as on a terminal.
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate) {
                times_[run.aggregate_name][run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* statistic : {"median", "fastest"}) {
            printRatios(statistic, times_[statistic]);
        }
    }

  private:
    void printRatios(const std::string& statistic, const std::map<std::string, double>& times) {
        const auto ours = times.find("JPEG24bitXQ");
        if (ours == times.end()) {
            return;
        }
        for (const auto& [name, time] : times) {
            if (name != ours->first) {
                GetOutputStream() << "JPEG24bitXQ / " << name << ", " << statistic << ": "
                                  << ours->second / time << " (target at most 1.15)\n";
            }
        }
    }

    // Aggregate name, then benchmark name, to time.
    std::map<std::string, std::map<std::string, double>> times_;
};

}  // namespace

// Each decoder runs fifteen times and its median stands for it, so one slow run decides nothing.
void sideBySide(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)
        ->Repetitions(15)
        ->ComputeStatistics("fastest", fastest)
        ->ReportAggregatesOnly(true);
}

BENCHMARK(decodeWithJpeg24bitXQ)->Name("JPEG24bitXQ")->Apply(sideBySide);
BENCHMARK(decodeWithLibjpeg)->Name("libjpeg_to_rgb")->Apply(sideBySide);
BENCHMARK(decodeWithTurboJpeg)->Name("turbojpeg_to_rgb")->Apply(sideBySide);

int main(int argc, char** argv) {
    // Repetitions interleaved at random, so that a change in the machine's load falls on every
    // decoder alike; a later --benchmark_enable_random_interleaving=false still turns it off.
    std::string interleaved = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, interleaved.data());
    int argumentCount = static_cast<int>(arguments.size());
    benchmark::Initialize(&argumentCount, arguments.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

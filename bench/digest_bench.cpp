// MDFile beside OpenSSL's MD5 over the same 256 MiB file, read the same way:
// blocks of 64 KiB from the page cache. The target is at least 0.95 of
// OpenSSL's throughput (see ratio_reporter.cpp).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "bench_files.h"
#include "tessork.h"

namespace {

constexpr std::size_t kDigestFileLength = 256 * kMebibyte;

const std::string& digestFile() {
    // Both benchmarks ask for the same name, so whichever runs first makes the file, before its
    // timed loop starts.
    return randomFile("digest-256MiB", kDigestFileLength);
}

void BM_MDFile(benchmark::State& state) {
    const std::string& path = digestFile();
    for (auto _ : state) {
        const char* digest = MDFile(path.c_str());
        // An MD5 digest in hexadecimal is 32 characters long; any other length counts as a failure
        // and ends the benchmark.
        if (std::strlen(digest) != 32) {
            state.SkipWithError("MDFile failed");
            return;
        }
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kDigestFileLength));
}

void BM_OpenSslMd5(benchmark::State& state) {
    const std::string& path = digestFile();
    // One context serves all iterations, since EVP_DigestInit_ex starts a new digest in it each
    // time. Opening and closing the file stay inside the timed loop because MDFile, given a path,
    // is timed as a whole.
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    std::array<unsigned char, 1 << 16> block;
    for (auto _ : state) {
        const int file = ::open(path.c_str(), O_RDONLY);
        EVP_DigestInit_ex(context, EVP_md5(), nullptr);
        for (ssize_t got; (got = ::read(file, block.data(), block.size())) > 0;) {
            EVP_DigestUpdate(context, block.data(), static_cast<std::size_t>(got));
        }
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int digestLength = 0;
        EVP_DigestFinal_ex(context, digest, &digestLength);
        ::close(file);
        benchmark::DoNotOptimize(digest);
    }
    EVP_MD_CTX_free(context);
    // The total over all iterations, from which the library derives bytes per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kDigestFileLength));
}

}  // namespace

// Real time rather than CPU time, so that any waiting for the file is counted too.
BENCHMARK(BM_MDFile)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_OpenSslMd5)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// The text layer on a 20 MB page: decoding, encoding and line ends.

#include "sample_text.h"
#include "text/codec.h"
#include "text/lines.h"

#include <benchmark/benchmark.h>

namespace pagewick::bench {
namespace {

// 20 << 20 is 20,971,520 bytes.
constexpr std::size_t kPageBytes = 20 << 20;

// The static page is built on the first call and shared by every UTF-8 benchmark after that; it is
// built before the timing loop starts, so the build is not timed.
const std::string& utf8Page() {
    static const std::string page = samplePage(kPageBytes);
    return page;
}

const std::string& page8Bit() {
    static const std::string page = samplePage8Bit(kPageBytes);
    return page;
}

// Google Benchmark turns this count into a bytes-per-second rate; the product is computed as
// size_t and then cast.
void setBytes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_IsValidUtf8(benchmark::State& state) {
    const std::string& page = utf8Page();
    for (auto _ : state)
        benchmark::DoNotOptimize(isValidUtf8(page));
    // Throughput is counted in input bytes.
    setBytes(state, page.size());
}
BENCHMARK(BM_IsValidUtf8)->Unit(benchmark::kMillisecond);

void BM_DecodeUtf8(benchmark::State& state) {
    const std::string& page = utf8Page();
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeBytes(page));
    setBytes(state, page.size());
}
BENCHMARK(BM_DecodeUtf8)->Unit(benchmark::kMillisecond);

// Decodes the same page with each non-ASCII character as a single byte, which is not valid UTF-8.
void BM_Decode8Bit(benchmark::State& state) {
    const std::string& page = page8Bit();
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeBytes(page));
    setBytes(state, page.size());
}
BENCHMARK(BM_Decode8Bit)->Unit(benchmark::kMillisecond);

void BM_EncodeUtf8(benchmark::State& state) {
    const std::string& page = utf8Page();
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeText(page, Encoding::Utf8));
    setBytes(state, page.size());
}
BENCHMARK(BM_EncodeUtf8)->Unit(benchmark::kMillisecond);

void BM_Encode8Bit(benchmark::State& state) {
    // The encoder's input is the decoder's UTF-8 output for the 8-bit page, so the timed step is
    // the reverse of BM_Decode8Bit.
    const std::string decoded = decodeBytes(page8Bit()).utf8;
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeText(decoded, Encoding::EightBit));
    // Throughput is counted in bytes of the decoded text.
    setBytes(state, decoded.size());
}
BENCHMARK(BM_Encode8Bit)->Unit(benchmark::kMillisecond);

void BM_SplitLines(benchmark::State& state) {
    // Unlike the static pages, this page is built inside each benchmark, and every one of CR LF,
    // LF and CR occurs in it.
    const std::string page = samplePageMixedLineEnds(kPageBytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(splitLines(page));
    setBytes(state, page.size());
}
BENCHMARK(BM_SplitLines)->Unit(benchmark::kMillisecond);

void BM_JoinLines(benchmark::State& state) {
    const LineList lines = splitLines(samplePageMixedLineEnds(kPageBytes));
    for (auto _ : state)
        benchmark::DoNotOptimize(joinLines(lines));
    // Counts the nominal page size, since the page's own bytes are not kept after splitting.
    setBytes(state, kPageBytes);
}
BENCHMARK(BM_JoinLines)->Unit(benchmark::kMillisecond);

// Any line ends to CR LF: the round trip a file takes through the line rules.
void BM_NormaliseLineEnds(benchmark::State& state) {
    const std::string page = samplePageMixedLineEnds(kPageBytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(joinLines(splitLines(page)));
    setBytes(state, page.size());
}
BENCHMARK(BM_NormaliseLineEnds)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pagewick::bench

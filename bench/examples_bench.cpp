// The eight example pages, each written whole as its button does.

#include "examples/example_pages.h"

#include <benchmark/benchmark.h>

namespace pagewick::bench {
namespace {

// The fields every page kind is written from, built once outside the timed loop, so each iteration
// measures only the writing of one page.
ExamplePageFields startFields() {
    ExamplePageFields fields;
    fields.frames = {"left.html", "right.html", FrameSplit::Cols, "30", FrameScrolling::Auto, false, true};
    fields.pageSwitch = {"next.html"};
    fields.movingPicture = {"ball.gif", "10", "10", VerticalDirection::Bottom, HorizontalDirection::Right};
    fields.clickText = {"red", "Heading", "Before", "After"};
    fields.remoteWindow = {"300", "200", kExampleRemotePage, "Open", kPlaceholderPicture};
    fields.application = {"app", "Application", "thick", "normal", true,  "app.ico", true,
                          true,  true,          false,   true,     "1.0", "normal"};
    return fields;
}

void BM_ExamplePage(benchmark::State& state) {
    // state.range(0) is the index of the page kind in kPageKinds, and the label puts that kind's
    // name beside its figures in the report.
    const char* kind = kPageKinds[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(kind);
    const ExamplePageFields fields = startFields();
    for (auto _ : state)
        benchmark::DoNotOptimize(examplePage(kind, fields));
}
// DenseRange registers one run per index from 0 to size - 1, so eight kinds give the arguments 0
// through 7 and every kind is run once.
BENCHMARK(BM_ExamplePage)->DenseRange(0, static_cast<int>(kPageKinds.size()) - 1);

} // namespace
} // namespace pagewick::bench

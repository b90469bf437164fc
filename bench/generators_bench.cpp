// Every generator family once: each benchmark runs the generators of one family with the fields a
// tab page starts with, the way one click each would.

#include "blocks/division_colours.h"
#include "blocks/divisions.h"
#include "blocks/sliding_text.h"
#include "tabs/forms.h"
#include "tabs/frames_sound.h"
#include "tabs/javascript.h"
#include "tabs/meta_scroll.h"
#include "tabs/mouse_over.h"
#include "tabs/scriptlets.h"
#include "tabs/snippet_library.h"
#include "toolbar/colour_set.h"
#include "toolbar/html_tab.h"
#include "toolbar/list_builder.h"
#include "toolbar/page_body.h"
#include "toolbar/tag_pairs.h"

#include <benchmark/benchmark.h>

namespace pagewick::bench {
namespace {

// The bytes written, so that nothing of the work can be left out.
std::size_t size(const Pieces& pieces) {
    // The sum of the byte lengths of all the pieces; an empty Pieces gives 0.
    std::size_t total = 0;
    for (const auto& piece : pieces)
        total += piece.size();
    return total;
}

// Each iteration calls every generator below once and folds their sizes into one total, so the
// optimizer cannot drop any call whose result would otherwise go unused.
void BM_TagToolbar(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t total = size(emptyTagPair(PairTag::Bold)) + size(singleTag(SingleTag::Paragraph));
        total += size(heading({"Heading", 2})) + size(horizontalLine({"2", "80%", true}));
        // Only the opening string of the pair is counted; the rest of the pair is built but its
        // length is not added.
        total += tagPair(PairTag::Center).opening.size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_TagToolbar);

// The tab's generators with their starting fields: a picture, a link, the parts of a three-cell
// table row, and two attributes.
void BM_HtmlTab(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t total = size(pictureTag({"some.jpg", "0", "0"}));
        total += size(linkTag({"http://www.example.com/", "Message here"}));
        total += size(tableStart({"0", "0", "0"})) + size(tableRowStart()) + size(tableRowCells("3"));
        total += size(tableEnd()) + size(alignAttribute(Alignment::Center)) + size(altAttribute("Alt. text"));
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_HtmlTab);

void BM_ListBuilder(benchmark::State& state) {
    // The choice is fixed outside the loop: a definition list with capital Roman numbering and
    // disc bullets.
    const ListChoice choice{ListKind::Definition, Numbering::RomanCapitals, Bullet::Disc};
    for (auto _ : state) {
        std::size_t total = size(listOpening(choice));
        // kListStart and kListDone are copied into a new std::string on every iteration, so that
        // copying is part of the measured time.
        total += size(listItem({choice, "Text here", std::string(kListStart)}).pieces);
        total += size(listDefinition({choice, "Text here", std::string(kListDone)}).pieces);
        total += size(listClosing(choice.kind));
        benchmark::DoNotOptimize(total);
        // The look of the list kind is not a Pieces, so it is kept alive on its own rather than
        // added to the total.
        benchmark::DoNotOptimize(listKindLook(choice.kind));
    }
}
BENCHMARK(BM_ListBuilder);

void BM_PageBody(benchmark::State& state) {
    // The five body colours, as hex strings, shared by the colour tags, every page start and the
    // background picture.
    const BodyColours colours{"FFFF80", "8080FF", "FFFFFF", "0080C0", "0000A0"};
    for (auto _ : state) {
        std::size_t total = size(bodyColourTag(colours)) + size(fontColourTag("FFFF80"));
        // All four PageStart kinds are written on each iteration, so the figure covers the whole
        // set rather than one choice.
        for (const PageStart kind : {PageStart::CurrentColours, PageStart::ColoursZeroMargins,
                                     PageStart::ZeroMarginsNoColours, PageStart::NoColoursNoMargins})
            total += size(pageStart(kind, {"Title Text", colours}).pieces);
        total += size(backgroundPicture({"Title Text", "back.jpg", "0", "0", true}).pieces);
        benchmark::DoNotOptimize(total);
        // The default colour set is built and turned into lines anew on every iteration.
        benchmark::DoNotOptimize(colourSetLines(defaultColourSet()));
    }
}
BENCHMARK(BM_PageBody);

void BM_Forms(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t total = size(submitButton()) + size(resetButton()) + size(formEnd());
        total += size(selectStart("list")) + size(selectOption({"1", "One"})) + size(selectEnd());
        total += size(textArea({"text", "4", "40"})) + size(mailToForm(kMailToPlaceholder));
        // The prefill for a radio input gives the two values that fill the input's second and
        // third fields.
        const InputPrefill prefill = inputPrefill(InputKind::Radio);
        total += size(inputElement({InputKind::Radio, prefill.first, prefill.second, RadioStart::Checked}));
        benchmark::DoNotOptimize(total);
        // A default FormsPanels is checked after the radio input, as the button after an input
        // would be.
        benchmark::DoNotOptimize(afterInputOk(afterInputButton(FormsPanels{}, InputKind::Radio)));
    }
}
BENCHMARK(BM_Forms);

void BM_JavaScript(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t total = size(scriptStart()) + size(functionFrame("go")) + size(scriptEnd());
        total += size(statement({StatementKind::Alert, "Hello"})) +
                 size(statement({StatementKind::For, "i=0; i<9; i++"}));
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_JavaScript);

void BM_FramesAndSound(benchmark::State& state) {
    // The frame fields the tab starts with; only the second frame tag is written from them.
    const FrameFields frames{"left.html", "right.html", FrameSplit::Cols, "30", FrameScrolling::Auto,
                             true,        true};
    for (auto _ : state) {
        std::size_t total = size(secondFrameTag(frames)) + size(soundElement({"sound.wav", true, false}));
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_FramesAndSound);

void BM_MetaAndScroll(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t total = size(metaElement({"A page about pages", MetaName::Description}));
        total += size(multicolStart({"2", "10"})) + size(multicolEnd());
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_MetaAndScroll);

void BM_Scriptlets(benchmark::State& state) {
    // A single call per iteration: the filter picture for "some.gif" with the value 4.
    for (auto _ : state)
        benchmark::DoNotOptimize(size(filterPicture({"some.gif", 4})));
}
BENCHMARK(BM_Scriptlets);

void BM_MouseOver(benchmark::State& state) {
    // The fields outside the loop serve all three generators: both preloads and the link.
    const MouseOverFields fields{"40", "120", "1", "off.gif", "on.gif", "next.html", LinkTarget::Blank};
    for (auto _ : state) {
        std::size_t total = size(normalPicturePreload(fields)) + size(mouseOverPicturePreload(fields));
        total += size(mouseOverLink(fields));
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_MouseOver);

void BM_SnippetLibrary(benchmark::State& state) {
    const SnippetText snippet{"<P>A snippet\r\nof two lines</P>", Encoding::Utf8};
    for (auto _ : state) {
        // The list is rebuilt on every iteration because addItem and renameSelected change it;
        // each pass starts from three entries with the second one selected.
        SnippetList list{{"Example Item", "My Item2", "Example3"}, 1};
        addItem(list, "New item");
        renameSelected(list, "Renamed");
        // The selection is moved to the first entry before the save target is worked out, with an
        // empty third argument.
        list.selected = 0;
        const std::string target = saveTarget(kNamedAfterEntry, list, "");
        benchmark::DoNotOptimize(savingAsCaption(target));
        benchmark::DoNotOptimize(snippetBytes(snippet));
    }
}
BENCHMARK(BM_SnippetLibrary);

void BM_Divisions(benchmark::State& state) {
    // Designated initializers set only these five fields; every other field of DivisionStyleFields
    // keeps its default.
    const DivisionStyleFields fields{.position = "left:25; top:50",
                                     .fontWeight = "bold",
                                     .fontSize = "12",
                                     .border = "2px blue solid",
                                     .marginLeft = "5%"};
    const HeadingClassFields heading{HeadingLevel::H2, "StyleName"};
    for (auto _ : state) {
        std::size_t total =
            size(divisionStyle(fields).pieces) + size(headingClassStyle(heading, fields).pieces);
        total += size(headingClassElement(heading)) + size(emptyDivision());
        benchmark::DoNotOptimize(total);
        // The font swatch is drawn with default DivisionColours.
        benchmark::DoNotOptimize(divisionSwatchLines(DivisionSwatch::Font, DivisionColours{}));
    }
}
BENCHMARK(BM_Divisions);

// The "Position" list is built once when the tab is: 616 entries.
void BM_DivisionPositions(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(positionEntries());
}
// The time per call is reported in microseconds rather than the default nanoseconds.
BENCHMARK(BM_DivisionPositions)->Unit(benchmark::kMicrosecond);

void BM_SlidingText(benchmark::State& state) {
    // Only the bullet and heading are set; the other marquee fields keep their defaults.
    MarqueeFields fields;
    fields.bullet = "DISC";
    fields.heading = "H2";
    for (auto _ : state) {
        benchmark::DoNotOptimize(size(slidingMarquee(fields)));
        // The precise speed list is built on every iteration as well, so the figure is the marquee
        // and that list together.
        benchmark::DoNotOptimize(preciseSpeedEntries());
    }
}
BENCHMARK(BM_SlidingText);

} // namespace
} // namespace pagewick::bench

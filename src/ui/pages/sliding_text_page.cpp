/*
 * Builds the marquee tab's controls, fills its three combo boxes and wires the insert button. That
 * button reads the text, speed, direction, the three combo selections and the font swatch's hex
 * value into slidingMarquee's fields, then inserts the resulting pieces into the main text. The
 * swatch is a member built in the initializer list, so the controls must exist before it. built()
 * ensures this by running the table before it hands the context on. The font colour is held only
 * by the swatch and starts at black.
 */
#include "ui/pages/sliding_text_page.h"

#include "blocks/sliding_text.h"
#include "document/main_text.h"
#include "ui/kit/fields.h"
#include "ui/kit/widgets.h"

namespace pagewick {

namespace {

constexpr char kPage[] = "TabSheet7";
constexpr char kDirections[] = "GroupBox5";

// The speed buttons share one row at top 36: lefts 4, 64 and 134 with widths 56, 66 and 56 leave
// four pixels between them (4+56=60, 64+66=130).
constexpr ControlDecl speed(const char* name, int left, int width, const char* caption) {
    return rows::radio(name, kPage, {left, 36, width, 17}, caption);
}

// Direction buttons are placed inside the group box, two per row, at lefts 8 and 100 and tops 18
// and 40.
constexpr ControlDecl direction(const char* name, int left, int top, const char* caption) {
    return rows::radio(name, kDirections, {left, top, 80, 17}, caption);
}

// The combos are declared without entries; the constructor fills them.
constexpr ControlDecl combo(const char* name, Bounds at, const char* caption) {
    return rows::combo(name, kPage, at, {}, caption);
}

// Edit68 and Panel39 use exactly these bounds, so the panel covers the hidden field completely.
constexpr Bounds kFontPanel{4, 162, 91, 41};

// clang-format off
constexpr ControlDecl kControls[] = {
    rows::field("Edit64", kPage, {4, 8, 189, 21}, "text").withAccessibleName("Sliding text"),
    speed("RadioButton46", 4, 56, "Slow"),
    speed("RadioButton47", 64, 66, "Medium").checkedAtStart(),
    speed("RadioButton48", 134, 56, "Fast"),
    rows::group(kDirections, kPage, {4, 60, 189, 64}, "Direction"),
    direction("RadioButton57", 8, 18, "left").checkedAtStart(),
    direction("RadioButton58", 100, 18, "right"),
    direction("RadioButton59", 8, 40, "Up"),
    direction("RadioButton60", 100, 40, "Down"),
    combo("ComboBox8", {4, 132, 91, 21}, "List"),
    combo("ComboBox9", {100, 132, 93, 21}, "Heading"),
    // The panel lies over its hex text.
    rows::field("Edit68", kPage, kFontPanel).hidden(),
    rows::panel("Panel39", kPage, kFontPanel, "Font"),
    combo("ComboBox10", {100, 162, 93, 21}, "Precise speed"),
    rows::button("Button60", kPage, {4, 216, 189, 28}, "Slide Marquee (IE only)"),
};
// clang-format on

constexpr std::pair<const char*, MarqueeSpeed> kSpeeds[] = {
    {"RadioButton46", MarqueeSpeed::Slow},
    {"RadioButton47", MarqueeSpeed::Medium},
    {"RadioButton48", MarqueeSpeed::Fast},
};
constexpr std::pair<const char*, MarqueeDirection> kDirectionButtons[] = {
    {"RadioButton57", MarqueeDirection::Left},
    {"RadioButton58", MarqueeDirection::Right},
    {"RadioButton59", MarqueeDirection::Up},
    {"RadioButton60", MarqueeDirection::Down},
};

// Runs the table and returns the same context, so that it can sit in the member initializer and
// the build happens before font_ is constructed.
const PageContext& built(const PageContext& page) {
    page.build(kControls);
    return page;
}

} // namespace

std::span<const ControlDecl> SlidingTextPage::controls() {
    return kControls;
}

SlidingTextPage::SlidingTextPage(const PageContext& page) : font_(built(page), "Panel39", "Edit68") {
    // A default-constructed MarqueeFields supplies the starting font hex.
    const MarqueeFields design;
    font_.setHex(design.fontHex);
    font_.setColour(colours::kBlack);
    page.onClick("Panel39", [this] { font_.choose(); }); // the colour is kept nowhere else

    auto& bullet = page.get<ComboBox>("ComboBox8");
    auto& heading = page.get<ComboBox>("ComboBox9");
    auto& preciseSpeed = page.get<ComboBox>("ComboBox10");
    setEntries(bullet, kMarqueeBullets);
    setEntries(heading, kMarqueeHeadings);
    // The precise-speed entries come from a function, unlike the other two lists, which are
    // constant tables.
    setEntries(preciseSpeed, preciseSpeedEntries());

    const auto& marqueeText = page.get<LineEdit>("Edit64");
    // The groups are copied into the handler, and the checked button is looked up at each press.
    const RadioGroup speeds(page, kSpeeds);
    const RadioGroup directions(page, kDirectionButtons);
    MainText& text = page.text;
    // Every field is read at the press; the three combos are captured by reference, so their
    // current selections are what count.
    page.onClick("Button60", [&, this, speeds, directions] { // "Slide Marquee (IE only)"
        text.insertPieces(slidingMarquee({.text = textOf(marqueeText),
                                          .speed = speeds.checkedOrFirst(),
                                          .direction = directions.checkedOrFirst(),
                                          .bullet = selectedEntry(bullet),
                                          .heading = selectedEntry(heading),
                                          .preciseSpeed = selectedEntry(preciseSpeed),
                                          .fontHex = font_.hex()}));
    });
}

} // namespace pagewick

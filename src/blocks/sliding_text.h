#pragma once

#include "text/pieces.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pagewick {

// The lists of the tab's drop-down combos, in their order.
inline constexpr std::array<std::string_view, 3> kMarqueeBullets = {"SQUARE", "DISC", "CIRCLE"}; // ComboBox8
inline constexpr std::array<std::string_view, 6> kMarqueeHeadings = {"H1", "H2", "H3",
                                                                     "H4", "H5", "H6"}; // ComboBox9

// The "Precise speed" list ComboBox10: "1" to "50".
std::vector<std::string> preciseSpeedEntries();

// The checked one of "Slow" RadioButton46, "Medium" RadioButton47, "Fast" RadioButton48.
enum class MarqueeSpeed { Slow, Medium, Fast };

// The checked one of the "Direction" group: "left" RadioButton57, "right" RadioButton58, "Up"
// RadioButton59, "Down" RadioButton60.
enum class MarqueeDirection { Left, Right, Up, Down };

// A combo is the text of its selected list entry, or nothing while no entry is selected (its caption
// and typed text are never written). The defaults are those the tab opens with.
struct MarqueeFields {
    std::string text = "text"; // Edit64
    MarqueeSpeed speed = MarqueeSpeed::Medium;
    MarqueeDirection direction = MarqueeDirection::Left;
    std::optional<std::string> bullet{};       // "List" ComboBox8
    std::optional<std::string> heading{};      // "Heading" ComboBox9
    std::optional<std::string> preciseSpeed{}; // "Precise speed" ComboBox10; overrides the speed buttons
    std::string fontHex = "000000";            // Edit68, under the "Font" panel Panel39
};

// "Slide Marquee (IE only)" Button60: a marquee that slides its text in once. The FONT element is left
// open, and a list is closed before a heading.
Pieces slidingMarquee(const MarqueeFields& fields);

} // namespace pagewick

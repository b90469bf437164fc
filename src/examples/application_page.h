#pragma once

#include <string_view>

namespace pagewick {

// The HTML-application page's caption setting. It stands on the page's sixth line (index 5), and it is
// the line by which saving recognises an HTML application.
inline constexpr int kApplicationCaptionLine = 5;
inline constexpr std::string_view kApplicationCaptionYes = "  CAPTION=\"yes\"";
inline constexpr std::string_view kApplicationCaptionNo = "  CAPTION=\"no\"";

constexpr std::string_view applicationCaption(bool shown) {
    return shown ? kApplicationCaptionYes : kApplicationCaptionNo;
}

} // namespace pagewick

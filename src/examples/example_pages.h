#pragma once

#include "tabs/frames_sound.h"
#include "tabs/remote_windows.h"
#include "tabs/scriptlets.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace pagewick {

// The page kinds: the texts the requesting buttons put into the page kind field Edit93. Comparisons
// with them are exact and case-sensitive.
inline constexpr char kScrollDownKind[] = "S";         // "Scroll down Script" Button77
inline constexpr char kMouseOverFrameworkKind[] = "F"; // "Framework" Button58
inline constexpr char kPageSwitchKind[] = "SW";        // "Switch" Button32
inline constexpr char kMovingPictureKind[] = "M";      // "Move" Button40
inline constexpr char kFrameKind[] = "FRAME";          // "Done" Button49
inline constexpr char kApplicationKind[] = "HTA";      // "Make" BitBtn31
inline constexpr char kRemoteWindowKind[] = "REMOTE";  // "MakeScript" Button84
inline constexpr char kClickTextKind[] = "SWtext";     // "Set" Button59
inline constexpr std::array<const char*, 8> kPageKinds{
    kScrollDownKind, kMouseOverFrameworkKind, kPageSwitchKind,   kMovingPictureKind,
    kFrameKind,      kApplicationKind,        kRemoteWindowKind, kClickTextKind};

// The fields of every tab that requests a page, read when the user confirms the warning panel. Each
// page reads only its own tab's fields.
struct ExamplePageFields {
    FrameFields frames;                // "FRAME"
    PageSwitchFields pageSwitch;       // "SW"
    MovingPictureFields movingPicture; // "M"
    ClickTextFields clickText;         // "SWtext"
    RemoteWindowFields remoteWindow;   // "REMOTE"
    ApplicationFields application;     // "HTA"
};

// A written page: its text replaces the whole text of the text area, the caret goes to its end.
struct ExamplePage {
    std::string text;
    // Set the link picture field Edit98 back to kPlaceholderPicture (after the remote-window page).
    bool resetsLinkPicture = false;

    bool operator==(const ExamplePage&) const = default;
};

// The page of a kind; nothing for a text that names no page (the field's start text "Edit93" among them).
std::optional<ExamplePage> examplePage(std::string_view kind, const ExamplePageFields& fields);

// The eight pages one by one: the whole text of each.
std::string scrollDownPage();         // "S": the stored template
std::string mouseOverFrameworkPage(); // "F": the stored template
std::string pageSwitchPage(const PageSwitchFields& fields);
std::string movingPicturePage(const MovingPictureFields& fields);
std::string framePage(const FrameFields& fields);
std::string applicationPage(const ApplicationFields& fields);
std::string remoteWindowPage(const RemoteWindowFields& fields);
std::string clickTextPage(const ClickTextFields& fields);

} // namespace pagewick

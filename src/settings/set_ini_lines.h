#pragma once

// The lines of "set.ini", counted from 0. Lines not named here are carried through unchanged.
namespace pagewick::setini {

constexpr int kLayout = 1; // empty on the first run

// Page colours of the colour panel as hex text, then the same colours as colour numbers.
constexpr int kPageColourHexFirst = 15; // 15 to 20
constexpr int kPageColourHexLast = 20;
constexpr int kPageSwatchFirst = 21; // 21 to 26
constexpr int kPageSwatchLast = 26;

// Colours of the positioned-divisions tab.
constexpr int kDivsBackgroundHex = 28;
constexpr int kDivsFontHex = 29;
constexpr int kDivsBackgroundSwatch = 30;
constexpr int kDivsFontSwatch = 31;

// Appearance of the main text area.
constexpr int kTextAreaColour = 35;
constexpr int kTextAreaFontColour = 36;
constexpr int kTextAreaFontHeight = 37;
constexpr int kTextAreaFontName = 38;
constexpr int kTextAreaFontSize = 39;

constexpr int kCutAndPasteMode = 40; // "true" or "false"

} // namespace pagewick::setini

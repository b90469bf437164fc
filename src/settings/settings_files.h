#pragma once

// The settings files, relative to the working directory.
namespace pagewick::settingsfiles {

constexpr char kSettings[] = "set.ini";
constexpr char kInit[] = "DB/init.ini";
constexpr char kSnippetNames[] = "DB/ItemNames.ini";

} // namespace pagewick::settingsfiles

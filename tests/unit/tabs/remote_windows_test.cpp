/*
 * Checks that the application-window combo boxes offer their choices in a fixed order.
 */
#include "tabs/remote_windows.h"

#include <gtest/gtest.h>

#include <vector>

namespace pagewick {
namespace {

// Copies the C strings into std::string, so the comparison is of text rather than of pointer
// values.
template <std::size_t N> std::vector<std::string> texts(const std::array<const char*, N>& items) {
    return {items.begin(), items.end()};
}

TEST(RemoteWindows, ApplicationComboBoxesListTheirChoicesInOrder) {
    using Texts = std::vector<std::string>;
    EXPECT_EQ(texts(kApplicationBorders), (Texts{"thick", "dialog window", "none", "thin"}));
    EXPECT_EQ(texts(kApplicationBorderStyles), (Texts{"normal", "complex", "raised", "static", "sunken"}));
    EXPECT_EQ(texts(kApplicationWindowStates), (Texts{"normal", "minimize", "maximize"}));
}

} // namespace
} // namespace pagewick

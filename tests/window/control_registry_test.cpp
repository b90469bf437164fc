// Tables of controls declared before they are built: checked when declared, built the first time one
// of their controls is looked up or the control that holds them shows, and then as if built at once.

#include "ui/kit/controls.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace pagewick {
namespace {

constexpr ControlDecl kHolder[] = {
    rows::panel("Holder", "", {0, 0, 200, 100}),
};

constexpr ControlDecl kPage[] = {
    rows::panel("Inner", "Holder", {0, 0, 100, 50}),
    rows::button("Go", "Inner", {4, 4, 40, 20}, "Go"),
    rows::field("Kept", "Holder", {0, 60, 40, 20}, "kept").hidden(),
};

// A client area with the holder built and the page declared, counting how often the page is built.
struct DeclaredPage {
    DeclaredPage() {
        buildControls(controls, &area, kHolder);
        controls.declare(kPage, [this] {
            ++builds;
            buildControls(controls, &area, kPage);
        });
    }

    QWidget area;
    ControlRegistry controls;
    int builds = 0;
};

TEST(DeclaredControls, AreBuiltOnceWhenOneOfThemIsFirstLookedUp) {
    DeclaredPage page;
    EXPECT_EQ(page.builds, 0);
    EXPECT_EQ(page.controls.find(QStringLiteral("Nothing")), nullptr);
    EXPECT_EQ(page.controls.find(QStringLiteral("Holder")), page.area.findChild<QWidget*>());
    EXPECT_EQ(page.builds, 0);

    auto* go = page.controls.get<QPushButton>(QStringLiteral("Go"));
    EXPECT_EQ(page.builds, 1);
    EXPECT_EQ(go->text(), QStringLiteral("Go"));
    EXPECT_EQ(go->parentWidget(), page.controls.find(QStringLiteral("Inner")));
    EXPECT_EQ(page.controls.get<QLineEdit>(QStringLiteral("Kept"))->text(), QStringLiteral("kept"));
    EXPECT_EQ(page.builds, 1);
}

TEST(DeclaredControls, AControlReachedFromOutsideHoldsEverythingDeclaredWithinIt) {
    DeclaredPage page;
    QObject* holder = page.controls.reach(QStringLiteral("Holder"));
    EXPECT_EQ(page.builds, 1);
    EXPECT_EQ(page.controls.find(QStringLiteral("Go"))->parent()->parent(), holder);
}

TEST(DeclaredControls, AreBuiltWhenTheirHolderFirstShowsAndShowAsIfBuiltBefore) {
    DeclaredPage page;
    page.area.show();
    EXPECT_EQ(page.builds, 1);
    EXPECT_TRUE(page.controls.get<QWidget>(QStringLiteral("Inner"))->isVisible());
    EXPECT_TRUE(page.controls.get<QWidget>(QStringLiteral("Go"))->isVisible());
    EXPECT_TRUE(page.controls.get<QWidget>(QStringLiteral("Kept"))->isHidden());
    page.area.hide();
    page.area.show();
    EXPECT_EQ(page.builds, 1);
}

// A wrong table fails when it is declared, at start, not when a user first reaches it.
TEST(DeclaredControls, AWrongTableFailsWhenDeclared) {
    static constexpr ControlDecl kTakenName[] = {rows::panel("Holder", "", {0, 0, 10, 10})};
    static constexpr ControlDecl kTwice[] = {rows::panel("One", "Holder", {0, 0, 10, 10}),
                                             rows::panel("One", "Holder", {0, 0, 10, 10})};
    static constexpr ControlDecl kNameOfAnotherTable[] = {rows::panel("Go", "Holder", {0, 0, 10, 10})};
    static constexpr ControlDecl kUnknownParent[] = {rows::panel("One", "Nowhere", {0, 0, 10, 10})};
    static constexpr ControlDecl kParentAfterChild[] = {rows::panel("Child", "Later", {0, 0, 10, 10}),
                                                        rows::panel("Later", "Holder", {0, 0, 20, 20})};
    const std::pair<const char*, std::span<const ControlDecl>> kCases[] = {
        {"a name already built", kTakenName},
        {"a name twice in the table", kTwice},
        {"a name another declared table takes", kNameOfAnotherTable},
        {"a parent declared nowhere", kUnknownParent},
        {"a parent declared after its child", kParentAfterChild},
    };
    for (const auto& [what, table] : kCases) {
        DeclaredPage page;
        EXPECT_THROW(page.controls.declare(table, [] {}), std::logic_error) << what;
        EXPECT_EQ(page.builds, 0) << what;
    }
    DeclaredPage page;
    QWidget other;
    EXPECT_THROW(page.controls.add(QStringLiteral("Go"), &other), std::logic_error)
        << "a declared name added as another control";
}

} // namespace
} // namespace pagewick

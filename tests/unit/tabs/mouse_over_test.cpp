/*
 * Checks the rollover picture builders. Two preload statements create the normal and mouse-over
 * Image objects, and a link swaps between them through img_act and img_inact. Both sides build the
 * same name, "toc" followed by the number field, which is what ties the link's IMG NAME to the
 * preloaded objects. The fields are copied verbatim into every piece.
 */
#include "tabs/mouse_over.h"

#include <gtest/gtest.h>

namespace pagewick {
namespace {

// The field order follows the tests: height, width, number, normal picture, mouse-over picture,
// page and target.
MouseOverFields defaults() {
    return {"50", "50", "1", "some.jpg", "some2.jpg", "some.htm", LinkTarget::Self};
}

// Every text field differs from defaults(). The picture holds a quote and the page holds a space,
// to show that neither is escaped.
MouseOverFields changed(LinkTarget target) {
    return {"60", "80", "12", "a \"b\".gif", "c.gif", "next page.htm", target};
}

// The normal picture goes into the "off" object and the mouse-over picture into the "on" object.
// Each statement starts with four spaces of indent. With every field empty the name collapses to
// "toc" and the call becomes Image(,).
TEST(MouseOver, PreloadsNameThePictureObjectsAfterTheNumber) {
    struct Case {
        Pieces actual;
        Pieces expected;
        std::string text;
    };
    const Case cases[] = {
        {normalPicturePreload(defaults()),
         {"    toc", "1", "off = new Image(", "50", ",", "50", ");", "    toc", "1", "off.src = \"",
          "some.jpg", "\";"},
         "    toc1off = new Image(50,50);    toc1off.src = \"some.jpg\";"},
        {mouseOverPicturePreload(defaults()),
         {"    toc", "1", "on = new Image(", "50", ",", "50", ");", "    toc", "1", "on.src = \"",
          "some2.jpg", "\";"},
         "    toc1on = new Image(50,50);    toc1on.src = \"some2.jpg\";"},
        // Height first, then width.
        {normalPicturePreload(changed(LinkTarget::Top)),
         {"    toc", "12", "off = new Image(", "60", ",", "80", ");", "    toc", "12", "off.src = \"",
          "a \"b\".gif", "\";"},
         "    toc12off = new Image(60,80);    toc12off.src = \"a \"b\".gif\";"},
        {mouseOverPicturePreload(changed(LinkTarget::Top)),
         {"    toc", "12", "on = new Image(", "60", ",", "80", ");", "    toc", "12", "on.src = \"", "c.gif",
          "\";"},
         "    toc12on = new Image(60,80);    toc12on.src = \"c.gif\";"},
        {normalPicturePreload({"", "", "", "", "", "", LinkTarget::Self}),
         {"    toc", "", "off = new Image(", "", ",", "", ");", "    toc", "", "off.src = \"", "", "\";"},
         "    tocoff = new Image(,);    tocoff.src = \"\";"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.text;
        EXPECT_EQ(joined(c.actual), c.text);
    }
}

// The link's IMG shows the normal picture, and its HEIGHT and WIDTH take the same two fields as
// the preload. Self, Parent, Top and Blank become _self, _parent, _top and _blank.
TEST(MouseOver, LinkCallsTheSwapFunctionsAndOpensInTheChosenWindow) {
    struct Case {
        MouseOverFields fields;
        std::string text;
    };
    const Case cases[] = {
        {defaults(), "<A HREF=\"some.htm\" onMouseover=\"img_act('toc1')\" onMouseout=\"img_inact('toc1')\" "
                     "TARGET=_self><IMG SRC=\"some.jpg\" NAME=\"toc1\" BORDER=0 HEIGHT=50 WIDTH=50><BR></A>"},
        {changed(LinkTarget::Parent),
         "<A HREF=\"next page.htm\" onMouseover=\"img_act('toc12')\" onMouseout=\"img_inact('toc12')\" "
         "TARGET=_parent><IMG SRC=\"a \"b\".gif\" NAME=\"toc12\" BORDER=0 HEIGHT=60 WIDTH=80><BR></A>"},
        {changed(LinkTarget::Top),
         "<A HREF=\"next page.htm\" onMouseover=\"img_act('toc12')\" onMouseout=\"img_inact('toc12')\" "
         "TARGET=_top><IMG SRC=\"a \"b\".gif\" NAME=\"toc12\" BORDER=0 HEIGHT=60 WIDTH=80><BR></A>"},
        {changed(LinkTarget::Blank),
         "<A HREF=\"next page.htm\" onMouseover=\"img_act('toc12')\" onMouseout=\"img_inact('toc12')\" "
         "TARGET=_blank><IMG SRC=\"a \"b\".gif\" NAME=\"toc12\" BORDER=0 HEIGHT=60 WIDTH=80><BR></A>"},
        {{"", "", "", "", "", "", LinkTarget::Self},
         "<A HREF=\"\" onMouseover=\"img_act('toc')\" onMouseout=\"img_inact('toc')\" "
         "TARGET=_self><IMG SRC=\"\" NAME=\"toc\" BORDER=0 HEIGHT= WIDTH=><BR></A>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(joined(mouseOverLink(c.fields)), c.text);
    }
    // The target is a piece of its own, and the number is repeated in three separate pieces.
    EXPECT_EQ(
        mouseOverLink(defaults()),
        (Pieces{"<A HREF=\"", "some.htm", "\" onMouseover=\"img_act('toc", "1",
                "')\" onMouseout=\"img_inact('toc", "1", "')\" TARGET=", "_self", "><IMG SRC=\"", "some.jpg",
                "\" NAME=\"toc", "1", "\" BORDER=0 ", "HEIGHT=", "50", " WIDTH=", "50", "><BR></A>"}));
}

} // namespace
} // namespace pagewick

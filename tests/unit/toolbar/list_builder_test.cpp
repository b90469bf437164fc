/*
 * Checks the list builder, which writes list tags through a start/done marker passed between
 * presses. The first item or definition written while the marker reads start also writes the
 * opening tag, and every step hands back the done marker. ListPanel replays the window's order of
 * presses, keeping the marker and two text fields between them, so whole lists can be checked as
 * joined text.
 */
#include "toolbar/list_builder.h"

#include <gtest/gtest.h>

#include <functional>

namespace pagewick {
namespace {

// Copies of the marker values, compared as strings in the cases below.
const std::string kStart(kListStart);
const std::string kDone(kListDone);

// Numbering matters only to ordered lists, and the bullet matters only to unordered ones.
// Definition lists ignore both and always open with "<DL>".
TEST(ListBuilder, OpeningTagFollowsTheKindAndItsStyle) {
    struct Case {
        ListChoice choice;
        std::string expected;
    };
    const Case cases[] = {
        {{ListKind::Ordered, Numbering::RomanNumerals, Bullet::Circle}, "<OL TYPE = i>"},
        {{ListKind::Ordered, Numbering::RomanCapitals, Bullet::Square}, "<OL TYPE = I>"},
        {{ListKind::Ordered, Numbering::CapitalLetters, Bullet::Square}, "<OL TYPE = A>"},
        {{ListKind::Ordered, Numbering::LowerCase, Bullet::Disc}, "<OL TYPE = a>"},
        {{ListKind::Unordered, Numbering::LowerCase, Bullet::Square}, "<UL TYPE = SQUARE>"},
        {{ListKind::Unordered, Numbering::RomanNumerals, Bullet::Disc}, "<UL TYPE = DISC>"},
        {{ListKind::Unordered, Numbering::RomanCapitals, Bullet::Circle}, "<UL TYPE = CIRCLE>"},
        {{ListKind::Definition, Numbering::RomanNumerals, Bullet::Square}, "<DL>"},
        {{ListKind::Definition, Numbering::CapitalLetters, Bullet::Circle}, "<DL>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(listOpening(c.choice), Pieces{c.expected}) << c.expected;
    }
}

// Ordered and unordered lists swap the same two numbers in their look, and only definition lists
// set the flag.
TEST(ListBuilder, ClosingTagAndLookFollowTheKind) {
    struct Case {
        ListKind kind;
        std::string closing;
        ListKindLook look;
    };
    const Case cases[] = {
        {ListKind::Ordered, "</OL>", {16777215, 8421504, false}},
        {ListKind::Unordered, "</UL>", {8421504, 16777215, false}},
        {ListKind::Definition, "</DL>", {8421504, 8421504, true}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(listClosing(c.kind), Pieces{c.closing});
        EXPECT_EQ(listKindLook(c.kind), c.look) << c.closing;
    }
}

// The opening tag is written only when the marker equals kStart exactly, so "Start", "start " and
// "" all count as already open. Definition lists write "<DT>" for an item, and the returned marker
// is always kDone.
TEST(ListBuilder, ItemWritesTheOpeningTagOnlyWhileTheMarkerReadsStart) {
    const ListChoice ordered{};
    const ListChoice circles{ListKind::Unordered, Numbering::RomanNumerals, Bullet::Circle};
    const ListChoice definitions{ListKind::Definition, Numbering::RomanNumerals, Bullet::Square};
    struct Case {
        ListItemFields fields;
        Pieces expected;
    };
    const Case cases[] = {
        {{ordered, "Text here", kStart}, {"<OL TYPE = i>", "<LI>", "Text here"}},
        {{ordered, "Two", kDone}, {"<LI>", "Two"}},
        {{ordered, "", kDone}, {"<LI>", ""}},
        {{circles, "x", kStart}, {"<UL TYPE = CIRCLE>", "<LI>", "x"}},
        {{definitions, "Term", kStart}, {"<DL>", "<DT>", "Term"}},
        {{definitions, "Term", kDone}, {"<DT>", "Term"}},
        {{ordered, "a", "Start"}, {"<LI>", "a"}},
        {{ordered, "a", "start "}, {"<LI>", "a"}},
        {{ordered, "a", ""}, {"<LI>", "a"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(listItem(c.fields), (ListStep{c.expected, kDone}))
            << c.fields.text << "|" << c.fields.marker;
    }
}

// For a list that is not a definition list, the definition press writes no text, only the opening
// tag when the marker is still at start.
TEST(ListBuilder, DefinitionIsWrittenForDefinitionListsOnly) {
    const ListChoice ordered{};
    const ListChoice definitions{ListKind::Definition, Numbering::RomanNumerals, Bullet::Square};
    struct Case {
        ListItemFields fields;
        Pieces expected;
    };
    const Case cases[] = {
        {{definitions, "Text here", kStart}, {"<DL>", "<DD>", "Text here"}},
        {{definitions, "Meaning", kDone}, {"<DD>", "Meaning"}},
        {{definitions, "", kDone}, {"<DD>", ""}},
        {{ordered, "Meaning", kStart}, {"<OL TYPE = i>"}},
        {{ordered, "Meaning", kDone}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(listDefinition(c.fields), (ListStep{c.expected, kDone}))
            << c.fields.text << "|" << c.fields.marker;
    }
}

// The panel as the window runs it: the marker and the two text fields live between presses.
class ListPanel {
public:
    // The list kind chosen here can be changed later with choose; the marker stays as it is.
    explicit ListPanel(ListChoice choice) : choice_(choice) {}
    void open() {
        // Opening puts the marker back at start and fills both fields with kListTextDefault, so a
        // second open writes the opening tag again.
        marker_ = kStart;
        item_ = definition_ = std::string(kListTextDefault);
    }
    void choose(ListKind kind) { choice_.kind = kind; }
    void type(const std::string& text) { item_ = text; }
    // The item field is cleared after each press, so pressing again without typing writes an empty
    // item.
    void pressItem() { take(listItem({choice_, item_, marker_}), item_); }
    void pressDefinition() { take(listDefinition({choice_, definition_, marker_}), definition_); }
    // Done only appends the closing tag for the current kind. It leaves the marker unchanged, so
    // without another open a later item writes no new opening tag.
    void pressDone() { append(listClosing(choice_.kind)); }
    const std::string& text() const { return text_; }

private:
    // The step's pieces are appended first, then its marker is kept for the next press, and then
    // the field that was written is emptied.
    void take(const ListStep& step, std::string& field) {
        append(step.pieces);
        marker_ = step.marker;
        field.clear();
    }
    void append(const Pieces& pieces) {
        for (const auto& piece : pieces)
            text_ += piece;
    }
    ListChoice choice_;
    // The marker reads start even before open, so the first press on a new panel writes the
    // opening tag.
    std::string marker_ = kStart;
    std::string item_;
    std::string definition_;
    std::string text_;
};

// Each case runs its presses on a fresh panel and compares all the text written. Later cases show
// the edges: a definition before any term, a closing tag with no opening, a closing tag that
// follows a kind changed mid-list instead of the opening, and a reopened list nested inside the
// first.
TEST(ListBuilder, WholeListsFromOpeningToDone) {
    const ListChoice ordered{};
    const ListChoice definitions{ListKind::Definition, Numbering::RomanNumerals, Bullet::Square};
    struct Case {
        std::string name;
        ListChoice choice;
        std::function<void(ListPanel&)> presses;
        std::string expected;
    };
    const Case cases[] = {
        {"two items", ordered,
         [](ListPanel& p) {
             p.open();
             p.pressItem();
             p.type("Two");
             p.pressItem();
             p.pressDone();
         },
         "<OL TYPE = i><LI>Text here<LI>Two</OL>"},
        {"term and definition", definitions,
         [](ListPanel& p) {
             p.open();
             p.pressItem();
             p.pressDefinition();
             p.pressDone();
         },
         "<DL><DT>Text here<DD>Text here</DL>"},
        {"definition first", definitions,
         [](ListPanel& p) {
             p.open();
             p.pressDefinition();
         },
         "<DL><DD>Text here"},
        {"done at once", ordered,
         [](ListPanel& p) {
             p.open();
             p.pressDone();
         },
         "</OL>"},
        {"emptied item field", ordered,
         [](ListPanel& p) {
             p.open();
             p.pressItem();
             p.pressItem();
         },
         "<OL TYPE = i><LI>Text here<LI>"},
        {"kind changed mid-list", ordered,
         [](ListPanel& p) {
             p.open();
             p.pressItem();
             p.choose(ListKind::Unordered);
             p.type("b");
             p.pressItem();
             p.pressDone();
         },
         "<OL TYPE = i><LI>Text here<LI>b</UL>"},
        {"reopened list", ordered,
         [](ListPanel& p) {
             p.open();
             p.pressItem();
             p.open();
             p.pressItem();
             p.pressDone();
         },
         "<OL TYPE = i><LI>Text here<OL TYPE = i><LI>Text here</OL>"},
    };
    for (const auto& c : cases) {
        ListPanel panel(c.choice);
        c.presses(panel);
        EXPECT_EQ(panel.text(), c.expected) << c.name;
    }
}

} // namespace
} // namespace pagewick

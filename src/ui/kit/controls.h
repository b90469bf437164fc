#pragma once

// The window's controls are declared as data: a table of rows, each a control with its component
// name, parent, geometry, caption, hint and starting state. One factory builds the widgets from a
// table and registers them by name, so handlers, tests and the automation driver all find a control
// by the name it carries.

#include <QHash>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

class QColor;
class QFont;
class QWidget;

namespace pagewick {

enum class ControlKind {
    Panel,         // Panel: a bevelled area, clickable
    Button,        // QPushButton with a caption
    PictureButton, // QPushButton with a glyph (and perhaps a caption)
    Label,         // Label
    Image,         // Label showing a picture, clickable
    Edit,          // LineEdit
    Memo,          // TextArea
    CheckBox,      // QCheckBox
    RadioButton,   // QRadioButton, exclusive among the radio buttons of the same parent
    GroupBox,      // QGroupBox
    ComboBox,      // ComboBox, editable
    ListComboBox,  // ComboBox that only offers its list
    ListBox,       // ListBox
    PageControl,   // QTabWidget
    TabSheet,      // a page of the PageControl named as parent; the caption is the tab's text
};

constexpr int kDefaultColour = -1;

// A font of its own for a control; an empty name keeps the window's font.
struct FontDecl {
    const char* name = "";
    int pointSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// Where a control stands in its parent.
struct Bounds {
    int left = 0, top = 0, width = 0, height = 0;
};

struct ControlDecl {
    ControlKind kind;
    const char* name;
    const char* parent; // "" for the window's client area
    int left = 0, top = 0, width = 0, height = 0;
    const char* caption = "";
    const char* hint = "";
    bool visible = true;
    const char* text = "";                // starting text of an edit field or memo
    std::span<const char* const> items{}; // the entries of a list or combo box
    int colour = kDefaultColour;          // background, as a colour number
    int textColour = kDefaultColour;      // as a colour number
    bool checked = false;                 // check box and radio button
    const char* glyph = "";               // picture: resource path
    FontDecl font = {};
    bool captionOnTop = false;       // a panel's caption heads it instead of standing in its middle
    const char* accessibleName = ""; // what a screen reader calls a control that nothing beside names

    // The same row with one more property, for tables built from the row builders below.
    constexpr ControlDecl withHint(const char* value) const { return with(&ControlDecl::hint, value); }
    constexpr ControlDecl withText(const char* value) const { return with(&ControlDecl::text, value); }
    constexpr ControlDecl withColour(int value) const { return with(&ControlDecl::colour, value); }
    constexpr ControlDecl withTextColour(int value) const { return with(&ControlDecl::textColour, value); }
    constexpr ControlDecl withFont(FontDecl value) const { return with(&ControlDecl::font, value); }
    constexpr ControlDecl withGlyph(const char* value) const { return with(&ControlDecl::glyph, value); }
    constexpr ControlDecl hidden() const { return with(&ControlDecl::visible, false); }
    constexpr ControlDecl checkedAtStart() const { return with(&ControlDecl::checked, true); }
    constexpr ControlDecl captionAtTop() const { return with(&ControlDecl::captionOnTop, true); }
    constexpr ControlDecl withAccessibleName(const char* value) const {
        return with(&ControlDecl::accessibleName, value);
    }

private:
    template <class T> constexpr ControlDecl with(T ControlDecl::*member, T value) const {
        ControlDecl row = *this;
        row.*member = value;
        return row;
    }
};

// The row builders every page declares its table with: a control's kind, name, parent, bounds and the
// properties every control of its kind has. Others are added with the `with…` functions above.
namespace rows {

constexpr ControlDecl row(ControlKind kind, const char* name, const char* parent, Bounds at,
                          const char* caption = "") {
    return {.kind = kind,
            .name = name,
            .parent = parent,
            .left = at.left,
            .top = at.top,
            .width = at.width,
            .height = at.height,
            .caption = caption};
}
constexpr ControlDecl panel(const char* name, const char* parent, Bounds at, const char* caption = "") {
    return row(ControlKind::Panel, name, parent, at, caption);
}
constexpr ControlDecl button(const char* name, const char* parent, Bounds at, const char* caption) {
    return row(ControlKind::Button, name, parent, at, caption);
}
// A button that may carry a glyph beside its caption: "OK", "Done", "Accept".
constexpr ControlDecl pictureButton(const char* name, const char* parent, Bounds at, const char* caption) {
    return row(ControlKind::PictureButton, name, parent, at, caption);
}
constexpr ControlDecl label(const char* name, const char* parent, Bounds at, const char* caption) {
    return row(ControlKind::Label, name, parent, at, caption);
}
constexpr ControlDecl image(const char* name, const char* parent, Bounds at, const char* glyph) {
    return row(ControlKind::Image, name, parent, at).withGlyph(glyph);
}
constexpr ControlDecl field(const char* name, const char* parent, Bounds at, const char* text = "") {
    return row(ControlKind::Edit, name, parent, at).withText(text);
}
constexpr ControlDecl memo(const char* name, const char* parent, Bounds at = {}) {
    return row(ControlKind::Memo, name, parent, at);
}
constexpr ControlDecl check(const char* name, const char* parent, Bounds at, const char* caption) {
    return row(ControlKind::CheckBox, name, parent, at, caption);
}
constexpr ControlDecl radio(const char* name, const char* parent, Bounds at, const char* caption = "") {
    return row(ControlKind::RadioButton, name, parent, at, caption);
}
constexpr ControlDecl group(const char* name, const char* parent, Bounds at, const char* caption) {
    return row(ControlKind::GroupBox, name, parent, at, caption);
}
// An editable combo box: its entries, and the text its edit part starts with; no entry is chosen at
// start, and text typed into it is not added to the entries.
constexpr ControlDecl combo(const char* name, const char* parent, Bounds at,
                            std::span<const char* const> items, const char* text) {
    ControlDecl decl = row(ControlKind::ComboBox, name, parent, at, text);
    decl.items = items;
    return decl;
}
// A combo box that only offers its entries.
constexpr ControlDecl listCombo(const char* name, const char* parent, Bounds at,
                                std::span<const char* const> items) {
    ControlDecl decl = row(ControlKind::ListComboBox, name, parent, at);
    decl.items = items;
    return decl;
}
constexpr ControlDecl listBox(const char* name, const char* parent, Bounds at,
                              std::span<const char* const> items) {
    ControlDecl decl = row(ControlKind::ListBox, name, parent, at);
    decl.items = items;
    return decl;
}
// A page of a page control; the page control places it, and its caption is the tab's text.
constexpr ControlDecl tabSheet(const char* name, const char* parent, const char* caption) {
    return row(ControlKind::TabSheet, name, parent, {}, caption);
}

} // namespace rows

// Every named control of the window, by component name: widgets, menus and menu items.
//
// A table may be declared before its widgets are built: its names are taken at once, and its widgets
// are built the first time one of its names is looked up, or the first time the widget that holds the
// table shows. Whoever looks a control up finds it as if it had been built at start.
class ControlRegistry {
public:
    ControlRegistry();
    ~ControlRegistry();
    ControlRegistry(const ControlRegistry&) = delete;
    ControlRegistry& operator=(const ControlRegistry&) = delete;

    void add(const QString& name, QObject* control);

    // Takes the names of a table whose widgets `build` makes later, through buildControls with the same
    // table. Fails as building would: a name taken twice, or a parent that is neither a row before its
    // child nor a control already built or declared.
    void declare(std::span<const ControlDecl> table, std::function<void()> build);

    // The control of that name, nullptr when there is none; a declared control is built first, with
    // the rest of its table.
    QObject* find(const QString& name) const;
    // As find; besides, every table declared within the control is built, so that a control reached
    // from outside (a script, a test) holds all it holds.
    QObject* reach(const QString& name) const;

    // Calls `built` with each widget that a declared table makes from now on.
    void onBuilt(std::function<void(QWidget&)> built) { onBuilt_.push_back(std::move(built)); }

    template <class T> T* get(const QString& name) const {
        T* control = qobject_cast<T*>(find(name));
        if (!control)
            throw std::logic_error("no control " + name.toStdString() + " of the expected kind");
        return control;
    }

private:
    struct Declared;
    class FirstShow;
    void build(const std::shared_ptr<Declared>& table) const;
    void buildWithin(const QWidget& holder) const;

    QHash<QString, QPointer<QObject>> controls_;
    mutable QHash<QString, std::shared_ptr<Declared>> declared_; // a declared name's table, until built
    mutable std::vector<std::shared_ptr<Declared>> pending_;     // the tables not built yet, in order
    std::unique_ptr<FirstShow> firstShow_;
    std::vector<std::function<void(QWidget&)>> onBuilt_;
};

// A font the window's design names. The design's fonts are narrow, so the desktop's nearest font is
// taken in its condensed cut where it has one.
QFont designFont(const char* name, int pointSize);

// Builds the controls of a table, parents before children, and registers them.
void buildControls(ControlRegistry& registry, QWidget* clientArea, std::span<const ControlDecl> table);

// The platform's colour number (red in bits 0 to 7, green 8 to 15, blue 16 to 23) and back.
QColor colourFromNumber(int number);
int numberFromColour(const QColor& colour);

// Gives one colour role of a control's palette a colour number.
void setColour(QWidget& widget, QPalette::ColorRole role, int colour);

// Common colours as colour numbers.
namespace colours {
constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;
constexpr int kSilver = 0xC0C0C0;
constexpr int kNavy = 0x800000;
constexpr int kBlue = 0xFF0000;
constexpr int kYellow = 0x00FFFF;
constexpr int kLightYellow = 0xE1FFFF;
constexpr int kPaleYellow = 0x80FFFF;
constexpr int kGrey = 0x808080;
} // namespace colours

} // namespace pagewick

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

#include <span>
#include <stdexcept>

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

struct ControlDecl {
    ControlKind kind;
    const char* name;
    const char* parent; // "" for the window's client area
    int left = 0, top = 0, width = 0, height = 0;
    const char* caption = "";
    const char* hint = "";
    bool visible = true;
    const char* text = ""; // starting text of an edit field or memo; for a list, items separated by '\n'
    int colour = kDefaultColour;     // background, as a colour number
    int textColour = kDefaultColour; // as a colour number
    bool checked = false;            // check box and radio button
    const char* glyph = "";          // picture: resource path
    FontDecl font = {};
    bool captionOnTop = false; // a panel's caption heads it instead of standing in its middle
};

// Every named control of the window, by component name: widgets, menus and menu items.
class ControlRegistry {
public:
    void add(const QString& name, QObject* control);
    QObject* find(const QString& name) const { return controls_.value(name); }

    template <class T> T* get(const QString& name) const {
        T* control = qobject_cast<T*>(find(name));
        if (!control)
            throw std::logic_error("no control " + name.toStdString() + " of the expected kind");
        return control;
    }

private:
    QHash<QString, QPointer<QObject>> controls_;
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

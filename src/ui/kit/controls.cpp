/*
 * Builds widgets from declaration tables and keeps them by name, either at once with buildControls
 * or lazily. A declared table is built the first time one of its names is looked up, the first
 * time a widget holding it is shown, or when reach asks for a widget's descendants. Building a
 * table runs its build function, checks that every row was registered, and passes each new widget
 * to the onBuilt_ callbacks. create makes one widget per row kind, and after a table is built,
 * every control without a spoken caption gets a screen-reader name from its hint or its
 * neighbours.
 */
#include "ui/kit/controls.h"

#include "document/text_area.h"
#include "ui/kit/widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <string_view>

namespace pagewick {

// A table waiting to be built. It holds the function that builds it and the parents from outside
// the table that its rows hang under; those parents decide which shown widget triggers the build.
struct ControlRegistry::Declared {
    std::span<const ControlDecl> table;
    std::function<void()> build;
    QStringList holders; // the parents of its rows that it does not declare itself
};

// Builds the declared tables a widget holds when the widget shows for the first time.
class ControlRegistry::FirstShow : public QObject {
public:
    explicit FirstShow(const ControlRegistry& registry) : registry_(registry) {}

    // Fires once per widget: on the first Show the filter removes itself and builds every pending
    // table held within that widget. Returning false lets the show go on.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            registry_.buildWithin(*static_cast<QWidget*>(watched));
        }
        return false;
    }

private:
    const ControlRegistry& registry_;
};

ControlRegistry::ControlRegistry() : firstShow_(std::make_unique<FirstShow>(*this)) {}

ControlRegistry::~ControlRegistry() = default;

// A name is refused if it is already built or only declared, so a row waiting to be built cannot
// be shadowed. The name also becomes the object name.
void ControlRegistry::add(const QString& name, QObject* control) {
    if (controls_.contains(name) || declared_.contains(name))
        throw std::logic_error("two controls named " + name.toStdString());
    control->setObjectName(name);
    controls_.insert(name, control);
}

// Each row name is checked against built controls, declared ones and earlier rows of the same
// table. A parent must come earlier in the table or already be known, and one from outside the
// table becomes a holder: for rows under TabSheet1 with TabSheet1 not in the table, holders is
// just TabSheet1. Every name maps to the same shared entry, so looking up any one of them builds
// the whole table. Only holders already built get the first-show filter.
void ControlRegistry::declare(std::span<const ControlDecl> table, std::function<void()> build) {
    auto declared = std::make_shared<Declared>(Declared{table, std::move(build), {}});
    QStringList names;
    for (const auto& decl : table) {
        const QString name = QString::fromUtf8(decl.name);
        if (controls_.contains(name) || declared_.contains(name) || names.contains(name))
            throw std::logic_error("two controls named " + name.toStdString());
        const QString parent = QString::fromUtf8(decl.parent);
        if (!parent.isEmpty() && !names.contains(parent)) {
            if (!controls_.contains(parent) && !declared_.contains(parent))
                throw std::logic_error(std::string("parent ") + decl.parent + " of " + decl.name +
                                       " is not declared before it");
            if (!declared->holders.contains(parent))
                declared->holders << parent;
        }
        names << name;
    }
    for (const QString& name : names)
        declared_.insert(name, declared);
    pending_.push_back(declared);
    for (const QString& holder : declared->holders)
        if (auto* widget = qobject_cast<QWidget*>(controls_.value(holder)))
            widget->installEventFilter(firstShow_.get());
}

// Looking up a declared but unbuilt name builds its table first, which is why a const lookup can
// add controls.
QObject* ControlRegistry::find(const QString& name) const {
    if (const auto declared = declared_.value(name))
        build(declared);
    return controls_.value(name);
}

// Unlike find, this also builds every pending table held inside the found widget, so its
// descendants exist too.
QObject* ControlRegistry::reach(const QString& name) const {
    QObject* control = find(name);
    if (auto* widget = qobject_cast<QWidget*>(control))
        buildWithin(*widget);
    return control;
}

// The entry leaves pending_, and its names leave declared_, before build runs. A lookup of one of
// its own names during building therefore finds it gone from pending_ and returns at once instead
// of building it twice.
void ControlRegistry::build(const std::shared_ptr<Declared>& declared) const {
    const auto pending = std::find(pending_.begin(), pending_.end(), declared);
    if (pending == pending_.end())
        return; // being built
    pending_.erase(pending);
    for (const auto& decl : declared->table)
        declared_.remove(QString::fromUtf8(decl.name));
    declared->build();
    for (const auto& decl : declared->table) {
        auto* widget = qobject_cast<QWidget*>(controls_.value(QString::fromUtf8(decl.name)));
        if (!widget)
            throw std::logic_error(std::string(decl.name) + " is declared but was not built");
        for (const auto& built : onBuilt_)
            built(*widget);
    }
}

void ControlRegistry::buildWithin(const QWidget& holder) const {
    // Building one table may declare or build others: look again after each.
    for (bool built = true; built;) {
        built = false;
        // build changes pending_, which invalidates this loop, and may add new tables, so the scan
        // starts over after each build until a pass builds nothing.
        for (const auto& declared : pending_) {
            const bool within = std::any_of(
                declared->holders.begin(), declared->holders.end(), [this, &holder](const QString& name) {
                    auto* widget = qobject_cast<QWidget*>(controls_.value(name));
                    return widget && (widget == &holder || holder.isAncestorOf(widget));
                });
            if (within) {
                // The copy keeps the entry alive, because build erases the very element of
                // pending_ that declared refers to.
                build(std::shared_ptr<Declared>(declared));
                built = true;
                break;
            }
        }
    }
}

// Red is the low byte: 0x00FFFF gives red 255, green 255 and blue 0.
QColor colourFromNumber(int number) {
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

int numberFromColour(const QColor& colour) {
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

QFont designFont(const char* name, int pointSize) {
    QFont font(QString::fromUtf8(name), pointSize);
    // Where no condensed cut exists, font matching falls back to the normal width.
    font.setStretch(QFont::Condensed);
    return font;
}

void setColour(QWidget& widget, QPalette::ColorRole role, int colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, colourFromNumber(colour));
    widget.setPalette(palette);
}

namespace {

// A declared colour, where the table gives one.
void setBackground(QWidget* widget, QPalette::ColorRole role, int colour) {
    if (colour == kDefaultColour)
        return;
    setColour(*widget, role, colour);
    // Without auto-fill, many widgets, labels among them, do not paint their background role, so
    // the colour would not show.
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, QPalette::ColorRole role, int colour) {
    if (colour != kDefaultColour)
        setColour(*widget, role, colour);
}

// A picture of the artwork, drawn from NAME.png or, on a screen of double density, from NAME@2x.png.
QIcon picture(const char* glyph) {
    return QIcon(QString::fromUtf8(glyph));
}

QStringList itemsOf(const ControlDecl& decl) {
    QStringList items;
    for (const char* item : decl.items)
        items << QString::fromUtf8(item);
    return items;
}

QWidget* create(const ControlDecl& decl, QWidget* parent) {
    const QString caption = QString::fromUtf8(decl.caption);
    const QString text = QString::fromUtf8(decl.text);
    switch (decl.kind) {
    case ControlKind::Panel: {
        auto* panel = new Panel(parent);
        panel->setCaption(caption);
        if (decl.captionOnTop)
            panel->setCaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
        setBackground(panel, QPalette::Window, decl.colour);
        setTextColour(panel, QPalette::WindowText, decl.textColour);
        return panel;
    }
    case ControlKind::Button:
    case ControlKind::PictureButton: {
        auto* button = new QPushButton(caption, parent);
        if (*decl.glyph) {
            // A glyph is shown at its own size, pixel for pixel.
            button->setIcon(picture(decl.glyph));
            // QImageReader gives the file's pixel size without decoding the whole image, so the
            // icon is not scaled to the button's default icon size.
            button->setIconSize(QImageReader(QString::fromUtf8(decl.glyph)).size());
        }
        if (decl.colour != kDefaultColour) // a button's colour is its face
            setColour(*button, QPalette::Button, decl.colour);
        setTextColour(button, QPalette::ButtonText, decl.textColour);
        return button;
    }
    case ControlKind::Label:
    case ControlKind::Image: {
        auto* label = new Label(caption, parent);
        if (decl.kind == ControlKind::Image) {
            // The pixmap is drawn at the declared size times the device pixel ratio and then
            // scaled into the label.
            label->setPixmap(
                picture(decl.glyph).pixmap(QSize(decl.width, decl.height), qApp->devicePixelRatio()));
            label->setScaledContents(true);
        }
        setBackground(label, QPalette::Window, decl.colour);
        setTextColour(label, QPalette::WindowText, decl.textColour);
        return label;
    }
    case ControlKind::Edit: {
        auto* edit = new LineEdit(text, parent);
        setBackground(edit, QPalette::Base, decl.colour);
        setTextColour(edit, QPalette::Text, decl.textColour);
        return edit;
    }
    case ControlKind::Memo: {
        auto* memo = new TextArea(parent);
        memo->setText(text);
        setBackground(memo, QPalette::Base, decl.colour);
        setTextColour(memo, QPalette::Text, decl.textColour);
        return memo;
    }
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(caption, parent);
        box->setChecked(decl.checked);
        return box;
    }
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(caption, parent);
        radio->setChecked(decl.checked);
        return radio;
    }
    case ControlKind::GroupBox:
        return new QGroupBox(caption, parent);
    case ControlKind::ComboBox:
    case ControlKind::ListComboBox: {
        auto* combo = new ComboBox(parent);
        combo->setEditable(decl.kind == ControlKind::ComboBox);
        combo->addItems(itemsOf(decl));
        if (decl.kind == ControlKind::ComboBox) {
            // An editable combo box opens with its caption shown and none of its entries selected, and
            // typed text never becomes an entry.
            combo->setInsertPolicy(QComboBox::NoInsert);
            // setCurrentIndex(-1) clears the edit text, so the caption is set after it.
            combo->setCurrentIndex(-1);
            combo->setEditText(caption);
            // Text typed over the selected entry leaves no entry selected; the text stays as typed.
            QObject::connect(combo, &QComboBox::editTextChanged, combo, [combo](const QString& text) {
                if (combo->currentIndex() < 0 || text == combo->itemText(combo->currentIndex()))
                    return;
                // Deselecting clears the edit text, so the typed text and the cursor are put back.
                // With the entry Arial selected and Arial X typed, the index becomes -1 and the
                // box reads Arial X. Restoring the text fires this slot again, and it returns at
                // once because no entry is selected.
                const int cursor = combo->lineEdit()->cursorPosition();
                combo->setCurrentIndex(-1);
                combo->setEditText(text);
                combo->lineEdit()->setCursorPosition(cursor);
            });
        }
        return combo;
    }
    case ControlKind::ListBox: {
        auto* list = new ListBox(parent);
        list->addItems(itemsOf(decl));
        return list;
    }
    case ControlKind::PageControl: {
        auto* pages = new QTabWidget(parent);
        pages->setUsesScrollButtons(true);
        // ElideNone keeps each tab's full text; when the tabs do not fit, the scroll buttons reach
        // the rest.
        pages->setElideMode(Qt::ElideNone);
        pages->setDocumentMode(false);
        return pages;
    }
    case ControlKind::TabSheet: {
        auto* pages = qobject_cast<QTabWidget*>(parent);
        if (!pages)
            throw std::logic_error(std::string("tab page ") + decl.name + " outside a page control");
        // The page is made without a parent; addTab reparents it into the tab widget, which also
        // sizes it, so buildControls sets no geometry for tab sheets.
        auto* page = new QWidget;
        pages->addTab(page, caption);
        return page;
    }
    }
    throw std::logic_error("unknown control kind");
}

// Whether a control of this kind shows its caption to a screen reader by itself.
bool captionNamesIt(ControlKind kind) {
    switch (kind) {
    case ControlKind::Button:
    case ControlKind::PictureButton:
    case ControlKind::Label:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::GroupBox:
    case ControlKind::TabSheet:
        return true;
    default:
        return false;
    }
}

// A control the user types into or picks from.
bool isField(ControlKind kind) {
    switch (kind) {
    case ControlKind::Edit:
    case ControlKind::Memo:
    case ControlKind::ComboBox:
    case ControlKind::ListComboBox:
    case ControlKind::ListBox:
        return true;
    default:
        return false;
    }
}

// The controls whose captions may name a field: the nearest label and the nearest button standing on
// its left in the same row (a button there is the command that takes the field's value).
struct FieldNamers {
    const ControlDecl* label = nullptr;
    const ControlDecl* button = nullptr;
};

FieldNamers namersOf(const ControlDecl& field, std::span<const ControlDecl> table) {
    FieldNamers namers;
    for (const auto& other : table) {
        // A control stands beside the field when it has the same parent, shows a caption, overlaps
        // the field's rows and ends no more than 1 pixel right of the field's left edge. Of
        // several, the one furthest right wins: on the HTML page, Label7 (66 to 100, top 33) and
        // Label8 (132 to 162) both stand beside Edit15 at 162, and Label8 is chosen.
        const bool beside = std::string_view(other.parent) == field.parent && *other.caption &&
                            other.top < field.top + field.height && other.top + other.height > field.top &&
                            other.left + other.width <= field.left + 1;
        if (!beside)
            continue;
        const ControlDecl** nearest =
            other.kind == ControlKind::Label                                                ? &namers.label
            : other.kind == ControlKind::Button || other.kind == ControlKind::PictureButton ? &namers.button
                                                                                            : nullptr;
        if (nearest && (!*nearest || other.left > (*nearest)->left))
            *nearest = &other;
    }
    return namers;
}

// What a screen reader calls a control that shows no caption: its declared name; else for a field the
// label beside it, its hint or the button beside it; else its hint; else for an editable combo box the
// text it starts with (which tells what it takes), for a panel its caption. A label that names a field
// is made its buddy.
void nameForScreenReaders(const ControlRegistry& registry, std::span<const ControlDecl> table) {
    for (const auto& decl : table) {
        // Controls whose own caption is read aloud are skipped, but a kind that names itself by
        // its caption still gets a name when that caption is empty.
        if (captionNamesIt(decl.kind) && *decl.caption)
            continue;
        auto* widget = registry.get<QWidget>(QString::fromUtf8(decl.name));
        const char* name = decl.accessibleName;
        if (!*name && isField(decl.kind)) {
            const FieldNamers namers = namersOf(decl, table);
            if (namers.label) {
                name = namers.label->caption;
                // Making the label the field's buddy lets the label's mnemonic move focus to the
                // field.
                registry.get<QLabel>(QString::fromUtf8(namers.label->name))->setBuddy(widget);
            } else if (!*decl.hint && namers.button) {
                name = namers.button->caption;
            }
        }
        if (!*name)
            name = *decl.hint                                                              ? decl.hint
                   : decl.kind == ControlKind::ComboBox || decl.kind == ControlKind::Panel ? decl.caption
                                                                                           : "";
        widget->setAccessibleName(QString::fromUtf8(name));
    }
}

} // namespace

void buildControls(ControlRegistry& registry, QWidget* clientArea, std::span<const ControlDecl> table) {
    for (const auto& decl : table) {
        QWidget* parent = clientArea;
        // A row with no parent needs the client area. A named parent is looked up with find, which
        // builds any declared table that holds it.
        if (!*decl.parent && !clientArea)
            throw std::logic_error(std::string(decl.name) + " needs a parent");
        if (*decl.parent) {
            parent = qobject_cast<QWidget*>(registry.find(QString::fromUtf8(decl.parent)));
            if (!parent)
                throw std::logic_error(std::string("parent ") + decl.parent + " of " + decl.name +
                                       " is not declared before it");
        }
        QWidget* widget = create(decl, parent);
        registry.add(QString::fromUtf8(decl.name), widget);
        if (decl.kind != ControlKind::TabSheet)
            widget->setGeometry(decl.left, decl.top, decl.width, decl.height);
        if (*decl.font.name) {
            QFont font = designFont(decl.font.name, decl.font.pointSize);
            font.setBold(decl.font.bold);
            font.setItalic(decl.font.italic);
            font.setUnderline(decl.font.underline);
            widget->setFont(font);
        }
        if (*decl.hint)
            widget->setToolTip(QString::fromUtf8(decl.hint));
        // A child made after its parent was shown stays hidden until it is shown itself, so it is
        // shown here. Hidden rows are hidden explicitly, and a tab sheet's visibility is left to
        // its tab widget.
        if (!decl.visible)
            widget->setVisible(false);
        else if (decl.kind != ControlKind::TabSheet && parent->isVisible())
            widget->show(); // made on a shown parent, it shows as one made before the parent showed
    }
    // Naming runs after the whole table is built, because a field's label or button may come later
    // in the table and must already be registered.
    nameForScreenReaders(registry, table);
}

} // namespace pagewick

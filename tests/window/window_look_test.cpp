// The main window's look and reach: Fusion and the design's palette whatever the desktop's, while the
// desktop's dialogs keep its look; a name for screen readers on every control that shows no caption;
// the tab order along the rows of each page; an Alt key for every menu entry.

#include "app/application.h"
#include "app/main_window.h"
#include "document/text_area.h"
#include "support/recording_platform.h"
#include "ui/kit/widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace pagewick {
namespace {

// The main window as the program makes it, in an empty folder: every control is built; start-up stops
// at the first file it misses, which leaves the window in its design state.
class MainWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static bool prepared = false;
        if (!prepared)
            prepareApplication(*qApp);
        prepared = true;
    }

    MainWindow() : previous_(QDir::currentPath()) {
        QDir::setCurrent(folder_.path());
        window_ = std::make_unique<TForm1>(platform_);
        window_->show();
    }
    ~MainWindow() override {
        window_.reset();
        QDir::setCurrent(previous_);
    }

    // The window's named controls, in the order they were made.
    std::vector<QWidget*> namedControls() const {
        window_->control(QStringLiteral("PageControl1")); // reached by name, every tab page is built
        std::vector<QWidget*> controls;
        for (QWidget* widget : window_->findChildren<QWidget*>())
            if (!widget->objectName().isEmpty() && window_->control(widget->objectName()) == widget)
                controls.push_back(widget);
        return controls;
    }

    QString previous_;
    QTemporaryDir folder_;
    RecordingPlatform platform_;
    std::unique_ptr<TForm1> window_;
};

// A control that shows no caption of its own to a screen reader.
bool showsNoCaption(QWidget* widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text().isEmpty();
    return qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
           qobject_cast<QListWidget*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
           (qobject_cast<Panel*>(widget) && !widget->toolTip().isEmpty());
}

// Every picture button, swatch and field that can show has a name; the hidden holders of values never
// show.
TEST_F(MainWindow, EveryControlWithoutACaptionHasAName) {
    QStringList nameless;
    for (QWidget* control : namedControls())
        if ((!control->isHidden() || control->objectName().startsWith(QStringLiteral("Memo"))) &&
            showsNoCaption(control) && control->accessibleName().isEmpty())
            nameless << control->objectName();
    nameless.removeAll(QStringLiteral("Memo6"));  // the settings store
    nameless.removeAll(QStringLiteral("Memo10")); // its layout copy
    nameless.removeAll(QStringLiteral("Memo12")); // the carried-through init file
    EXPECT_EQ(nameless, QStringList());
}

// Where each kind of control takes its name from.
TEST_F(MainWindow, ControlsAreNamedByTheirHintOrWhatStandsBesideThem) {
    const std::pair<const char*, const char*> kNames[] = {
        {"BitBtn6", "New"},              // a picture button: its hint
        {"BitBtn9", "Open in browser"},  //
        {"RadioButton11", "Left"},       // a radio button without a caption: its hint
        {"Panel7", "Background color"},  // a swatch: its hint rather than its short caption
        {"Edit31", "Size"},              // a field: the label beside it
        {"Edit1", "Border"},             // its hint
        {"Edit73", "Colums"},            //
        {"Edit24", "Text Area"},         // the button beside it, which takes its text
        {"Edit38", "Find line number:"}, //
        {"ComboBox7", "Font-weight"},    // an editable combo box: the text it starts with
        {"Edit30", "Heading text"},      // a field that nothing names: the name its page gives it
        {"Memo1", "Main text area"},     //
    };
    for (const auto& [control, name] : kNames)
        EXPECT_EQ(qobject_cast<QWidget*>(window_->control(QString::fromUtf8(control)))->accessibleName(),
                  QString::fromUtf8(name))
            << control;
    // A label that names a field is its buddy.
    EXPECT_EQ(qobject_cast<QLabel*>(window_->control(QStringLiteral("Label2")))->buddy(),
              window_->control(QStringLiteral("Edit31")));
}

// The controls of a page or panel that a person can tab to while it shows, with where they stand on it;
// a panel lying hidden over the page (a pop-up) holds controls of its own.
void tabStops(QWidget* holder, QWidget* widget, const std::vector<QWidget*>& named,
              std::vector<std::pair<QWidget*, QRect>>& stops, std::vector<QWidget*>& popUps) {
    for (QObject* child : widget->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow())
            continue;
        const bool isNamed = std::find(named.begin(), named.end(), control) != named.end();
        if (control->isHidden()) {
            if (isNamed && !control->children().isEmpty())
                popUps.push_back(control);
            continue;
        }
        if (isNamed && (control->focusPolicy() & Qt::TabFocus))
            stops.emplace_back(control, QRect(control->mapTo(holder, QPoint(0, 0)), control->size()));
        else
            tabStops(holder, control, named, stops, popUps);
    }
}

// Tab moves along the rows of each page and panel: a control comes after every control on its left in
// its row and after every control above it in its column. Controls in columns of their own (two lists
// of radio buttons side by side) may be taken a column at a time.
TEST_F(MainWindow, TabOrderFollowsTheRowsOfEveryPageAndPanel) {
    const auto named = namedControls();
    std::vector<QWidget*> chain; // the window's focus chain
    for (QWidget* widget = window_->nextInFocusChain(); widget != window_.get();
         widget = widget->nextInFocusChain())
        chain.push_back(widget);
    auto place = [&chain](QWidget* widget) {
        return std::find(chain.begin(), chain.end(), widget) - chain.begin();
    };

    // The pages, the toolbars and the panels over the window; then the pop-ups found on them.
    std::vector<QWidget*> holders;
    for (QWidget* control : named)
        if (control->objectName().startsWith(QStringLiteral("TabSheet")) ||
            (control->parentWidget() &&
             control->parentWidget()->objectName() == QLatin1String("ClientArea") &&
             !qobject_cast<QTabWidget*>(control)))
            holders.push_back(control);
    ASSERT_GT(holders.size(), 20u);
    QStringList outOfOrder;
    for (std::size_t i = 0; i < holders.size(); ++i) {
        std::vector<std::pair<QWidget*, QRect>> stops;
        std::vector<QWidget*> popUps;
        tabStops(holders[i], holders[i], named, stops, popUps);
        for (QWidget* popUp : popUps)
            if (std::find(holders.begin(), holders.end(), popUp) == holders.end())
                holders.push_back(popUp);
        for (const auto& [first, a] : stops)
            for (const auto& [second, b] : stops) {
                const bool sameRow = (a.center().y() >= b.top() && a.center().y() <= b.bottom()) ||
                                     (b.center().y() >= a.top() && b.center().y() <= a.bottom());
                const bool onTheLeft = sameRow && a.right() <= b.left() + 1;
                const bool above = a.bottom() <= b.top() + 1 && a.left() < b.right() && b.left() < a.right();
                if ((onTheLeft || above) && place(first) > place(second))
                    outOfOrder << holders[i]->objectName() + QStringLiteral(": ") + second->objectName() +
                                      QStringLiteral(" before ") + first->objectName();
            }
    }
    EXPECT_EQ(outOfOrder, QStringList());
}

// The design's palette and Fusion for the window, its controls and its drop-down lists, whatever the
// desktop's palette; a dialog of the window keeps the desktop's look.
TEST_F(MainWindow, DialogsKeepTheDesktopsLookAndTheWindowItsOwn) {
    const QPalette desktop = QApplication::palette();
    QPalette dark = desktop;
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        dark.setColor(role, QColor(0x30, 0x30, 0x30));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dark.setColor(role, QColor(0xe0, 0xe0, 0xe0));
    QApplication::setPalette(dark);

    auto* button = qobject_cast<QWidget*>(window_->control(QStringLiteral("Button10")));
    auto* field = qobject_cast<QWidget*>(window_->control(QStringLiteral("Edit6")));
    auto* combo = qobject_cast<QComboBox*>(window_->control(QStringLiteral("ComboBox7")));
    combo->showPopup();
    combo->hidePopup();
    QMessageBox box(QMessageBox::Information, QStringLiteral("Pagewick"), QStringLiteral("A message."),
                    QMessageBox::Ok, window_.get());
    box.ensurePolished();

    struct Look {
        QString style;
        QColor face, text;
        bool operator==(const Look&) const = default;
    };
    auto look = [](QWidget* widget, QPalette::ColorRole face, QPalette::ColorRole text) {
        return Look{widget->style()->name(), widget->palette().color(face), widget->palette().color(text)};
    };
    const QColor silver(0xc0, 0xc0, 0xc0);
    EXPECT_EQ(look(window_.get(), QPalette::Window, QPalette::WindowText),
              (Look{QStringLiteral("fusion"), silver, Qt::black}));
    EXPECT_EQ(look(button, QPalette::Button, QPalette::ButtonText),
              (Look{QStringLiteral("fusion"), silver, Qt::black}));
    EXPECT_EQ(look(field, QPalette::Base, QPalette::Text),
              (Look{QStringLiteral("fusion"), Qt::white, Qt::black}));
    EXPECT_EQ(look(combo->view(), QPalette::Base, QPalette::Text),
              (Look{QStringLiteral("fusion"), Qt::white, Qt::black}));
    EXPECT_EQ(window_->palette().color(QPalette::Highlight), QColor(0, 0, 0x80));
    EXPECT_EQ(box.style(), QApplication::style());
    EXPECT_EQ(box.palette().color(QPalette::Window), QColor(0x30, 0x30, 0x30));
    QApplication::setPalette(desktop);
}

// Every entry of the menu bar and of each menu has an Alt key: one marked letter, used once in its menu.
TEST_F(MainWindow, EveryMenuEntryHasAnAltKeyOfItsOwn) {
    std::vector<std::pair<QString, QList<QAction*>>> menus{
        {QStringLiteral("menu bar"), window_->menuBar()->actions()}};
    for (QMenu* menu : window_->menuBar()->findChildren<QMenu*>())
        if (menu->title() != QLatin1String("&Recent files")) // its entries are the files' paths
            menus.push_back({menu->title(), menu->actions()});
    EXPECT_GT(menus.size(), 6u);
    for (const auto& [menu, entries] : menus) {
        QStringList keys;
        for (const QAction* entry : entries) {
            if (entry->isSeparator())
                continue;
            const QString caption = entry->text();
            const qsizetype mark = caption.indexOf(QLatin1Char('&'));
            ASSERT_TRUE(mark >= 0 && mark + 1 < caption.size() && caption[mark + 1] != QLatin1Char('&') &&
                        caption.indexOf(QLatin1Char('&'), mark + 1) < 0)
                << caption.toStdString() << " in " << menu.toStdString();
            keys << caption[mark + 1].toLower();
        }
        for (const QString& key : keys)
            EXPECT_EQ(keys.count(key), 1) << "Alt+" << key.toStdString() << " in " << menu.toStdString();
    }
}

// Line numbers take room inside the main text area, as much as the last line's number needs; the
// area's own bounds stay.
TEST_F(MainWindow, LineNumbersStandInsideTheTextAreaAsWideAsTheLastNumberNeeds) {
    auto* area = qobject_cast<TextArea*>(window_->control(QStringLiteral("Memo1")));
    auto* item = qobject_cast<QAction*>(window_->control(QStringLiteral("LineNumbers1")));
    ASSERT_TRUE(area && item);
    const QRect bounds = area->geometry();
    area->setText(QStringLiteral("line\r\n").repeated(10));
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(area->leftMargin(), 0);

    item->trigger();
    EXPECT_TRUE(item->isChecked());
    const int twoDigits = area->leftMargin();
    EXPECT_GT(twoDigits, 0);
    area->setText(QStringLiteral("line\r\n").repeated(100000));
    EXPECT_GT(area->leftMargin(), twoDigits);
    EXPECT_EQ(area->geometry(), bounds);

    item->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(area->leftMargin(), 0);
    EXPECT_EQ(area->geometry(), bounds);
}

// Zoom draws the text larger or smaller for the session; the area keeps its own font, which the
// settings and the Font command see.
TEST_F(MainWindow, ZoomChangesTheShownFontAndKeepsTheAreasOwn) {
    auto* area = qobject_cast<TextArea*>(window_->control(QStringLiteral("Memo1")));
    ASSERT_TRUE(area);
    auto run = [this](const char* item) {
        qobject_cast<QAction*>(window_->control(QString::fromUtf8(item)))->trigger();
    };
    const int size = area->font().pointSize();
    run("ZoomIn1");
    run("ZoomIn1");
    EXPECT_EQ(area->shownFont().pointSize(), size + 2);
    EXPECT_EQ(area->document()->defaultFont().pointSize(), size + 2);
    EXPECT_EQ(area->font().pointSize(), size);

    QFont chosen = area->font(); // as the Font command sets it
    chosen.setPointSize(12);
    area->setFont(chosen);
    EXPECT_EQ(area->document()->defaultFont().pointSize(), 14);
    for (int i = 0; i < 3; ++i)
        run("ZoomOut1");
    EXPECT_EQ(area->document()->defaultFont().pointSize(), 11);
    for (int i = 0; i < 20; ++i)
        run("ZoomOut1");
    EXPECT_EQ(area->document()->defaultFont().pointSize(), 1);
    run("ZoomReset1");
    EXPECT_EQ(area->document()->defaultFont().pointSize(), 12);
    EXPECT_EQ(area->font().pointSize(), 12);
}

} // namespace
} // namespace pagewick

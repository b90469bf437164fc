/*
 * Wires the second text area's buttons and menu items to three jobs: showing or hiding the area,
 * opening a file into it, and saving it. Showing shrinks the main text area to a fixed height.
 * Hiding gives back the size that the layout setting names. The file name and encoding kept here
 * come from the last open or save in this area and serve its next save, so they never mix with the
 * main document's.
 */
#include "document/second_text_area.h"

#include "document/text_file.h"
#include "settings/set_ini_lines.h"
#include "ui/layouts.h"
#include "ui/widgets.h"

#include <QCoreApplication>
#include <QPushButton>

namespace pagewick {

namespace {

constexpr int kSharedHeight = 201; // the main text area's height while the second one is shown

} // namespace

SecondTextArea::SecondTextArea(ControlRegistry& controls, const Commands& commands,
                               const SettingsStore& layoutCopy, SharedDialogs& dialogs)
    : controls_(controls), platform_(commands.platform()), layoutCopy_(layoutCopy), dialogs_(dialogs),
      area_(*controls.get<TextArea>(QStringLiteral("Memo2"))) {
    // Each job has two controls, a button and a menu item, and both run the same handler.
    for (const char* name : {"BitBtn7", "Show1"})
        commands.onClick(QString::fromUtf8(name), [this] { BitBtn7Click(); });
    for (const char* name : {"BitBtn8", "Open2"})
        commands.onClick(QString::fromUtf8(name), [this] { BitBtn8Click(); });
    commands.onClick(QStringLiteral("Save2"), [this] { Save2Click(); });
}

void SecondTextArea::BitBtn7Click() {
    auto* state = controls_.get<QPushButton>(QStringLiteral("Button31"));
    auto* main = controls_.get<TextArea>(QStringLiteral("Memo1"));
    // The button's caption is the state: "Show" means the area is hidden now. A caption that reads
    // neither "Show" nor "Hide" leaves everything as it is.
    if (state->text() == QLatin1String("Show")) {
        area_.show();
        state->setText(QStringLiteral("Hide"));
        main->resize(main->width(), kSharedHeight);
        return;
    }
    if (state->text() != QLatin1String("Hide"))
        return;
    area_.hide();
    state->setText(QStringLiteral("Show"));
    const auto layout = layoutNamed(layoutCopy_.line(setini::kLayout));
    // An unknown layout name in the settings leaves the main area at its shared height, with the
    // second area already hidden.
    if (!layout)
        return;
    const LayoutGeometry& geometry = geometryOf(*layout);
    // The largest layout gives back the height only; its width stays as it is.
    main->resize(*layout == Layout::Large ? main->width() : geometry.textAreaWidth, geometry.textAreaHeight);
}

void SecondTextArea::BitBtn8Click() {
    const auto path = platform_.runOpenDialog(dialogs_.open);
    if (!path)
        return;
    // A file that cannot be read throws from loadTextFile before the area, the name or the
    // encoding change.
    const TextFile file = loadTextFile(*path);
    area_.setText(file.text);
    fileName_ = *path;
    // The encoding found on load is kept so that the next save writes the text back in the same
    // encoding.
    encoding_ = file.encoding;
}

void SecondTextArea::Save2Click() {
    const auto path = platform_.runSaveDialog(dialogs_.save, fileName_);
    if (!path)
        return;
    // The name is taken before the save runs, so a save that throws still leaves the chosen name
    // for the next try.
    fileName_ = *path;
    // A nonzero count of characters written as references is reported in a message box; zero shows
    // nothing.
    if (const std::size_t references = saveTextFile(fileName_, area_.text(), encoding_))
        platform_.showMessage(QCoreApplication::applicationName(),
                              QString::fromStdString(characterReferencesNotice(references)));
}

} // namespace pagewick

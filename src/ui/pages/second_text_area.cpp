#include "ui/pages/second_text_area.h"

#include "document/main_text.h"
#include "document/text_area.h"
#include "document/text_file.h"
#include "settings/set_ini_lines.h"
#include "settings/settings_store.h"
#include "ui/kit/layouts.h"
#include "ui/kit/scrolled_client_area.h"
#include "ui/kit/shared_dialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>

namespace pagewick {

namespace {

constexpr int kSharedHeight = 201; // the main text area's height while the second one is shown

} // namespace

SecondTextArea::SecondTextArea(const PageContext& page) {
    auto& area = page.get<TextArea>("Memo2");
    TextArea& main = page.text.memo();
    auto& state = page.get<QPushButton>("Button31"); // its caption is the show/hide state

    page.onClick({"BitBtn7", "Show1"}, [&page, &area, &main, &state] {
        if (state.text() == QLatin1String("Show")) {
            area.show();
            state.setText(QStringLiteral("Hide"));
            main.resize(main.width(), kSharedHeight);
            return;
        }
        if (state.text() != QLatin1String("Hide"))
            return;
        area.hide();
        state.setText(QStringLiteral("Show"));
        if (page.get<QAction>(kFitWindowItem).isChecked()) {
            const QSize room = clientRoom(page.clientArea);
            main.resize(main.width(), fittedGeometry(room.width(), room.height()).textAreaHeight);
            return;
        }
        const auto layout = layoutNamed(page.layoutCopy.line(setini::kLayout));
        if (!layout)
            return;
        const LayoutGeometry& geometry = geometryOf(*layout);
        // The largest layout gives back the height only; its width stays as it is.
        main.resize(*layout == Layout::Large ? main.width() : geometry.textAreaWidth,
                    geometry.textAreaHeight);
    });

    page.onClick({"BitBtn8", "Open2"}, [this, &page, &area] {
        const auto path = page.platform.runOpenDialog(page.dialogs.open);
        if (!path)
            return;
        const TextFile file = loadTextFile(*path);
        area.setText(file.text);
        fileName_ = *path;
        encoding_ = file.encoding;
    });

    page.onClick("Save2", [this, &page, &area] {
        const auto path = page.platform.runSaveDialog(page.dialogs.save, fileName_);
        if (!path)
            return;
        fileName_ = *path;
        if (const std::size_t references = saveTextFile(fileName_, area.text(), encoding_))
            page.platform.showMessage(QCoreApplication::applicationName(),
                                      QString::fromStdString(characterReferencesNotice(references)));
    });
}

} // namespace pagewick

/*
 * Connects "OK" of the warning panel: the six settings functions are called at click time, and the
 * page of the kind named in Edit93 is built from their values.
 */
#include "ui/pages/example_page_writer.h"

#include "document/main_text.h"
#include "examples/example_pages.h"
#include "ui/kit/fields.h"
#include "ui/kit/widgets.h"
#include "ui/pages/frames_sound_page.h"
#include "ui/pages/html_application_page.h"
#include "ui/pages/remote_window_page.h"
#include "ui/pages/scriptlets_page.h"

namespace pagewick {

ExamplePageWriter::ExamplePageWriter(const PageContext& page) {
    MainText& text = page.text;
    auto& panel = page.get<QWidget>("Panel50");
    const auto& kind = page.get<LineEdit>("Edit93");

    page.onClick("Button80", [&page, &text, &panel, &kind] { // "OK"
        // The tabs whose fields it reads are looked up here, so that they are built when first needed.
        const ExamplePageFields fields{frameSettings(page)(),         pageSwitchSettings(page)(),
                                       movingPictureSettings(page)(), clickTextSettings(page)(),
                                       remoteWindowSettings(page)(),  applicationSettings(page)()};
        // When examplePage returns nothing for the kind, the text stays as it is. The panel hides
        // in either case, and Edit98 is reset only if the written page asks for it.
        if (const auto written = examplePage(textOf(kind), fields)) {
            text.replaceAll(QString::fromStdString(written->text));
            if (written->resetsLinkPicture)
                setTextOf(page.get<LineEdit>("Edit98"), kPlaceholderPicture);
        }
        panel.hide();
    });
}

} // namespace pagewick

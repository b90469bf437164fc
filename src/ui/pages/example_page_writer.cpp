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
    auto& linkPicture = page.get<LineEdit>("Edit98");
    const auto frames = frameSettings(page);
    const auto pageSwitch = pageSwitchSettings(page);
    const auto movingPicture = movingPictureSettings(page);
    const auto clickText = clickTextSettings(page);
    const auto remoteWindow = remoteWindowSettings(page);
    const auto application = applicationSettings(page);

    page.onClick("Button80", [=, &text, &panel, &kind, &linkPicture] { // "OK"
        const ExamplePageFields fields{frames(),    pageSwitch(),   movingPicture(),
                                       clickText(), remoteWindow(), application()};
        if (const auto written = examplePage(textOf(kind), fields)) {
            text.replaceAll(QString::fromStdString(written->text));
            if (written->resetsLinkPicture)
                setTextOf(linkPicture, kPlaceholderPicture);
        }
        panel.hide();
    });
}

} // namespace pagewick

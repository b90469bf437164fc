#include "ui/pages.h"

#include "ui/divisions_page.h"
#include "ui/example_page_writer.h"
#include "ui/example_request.h"
#include "ui/file_drop.h"
#include "ui/find_line.h"
#include "ui/find_replace_dialog.h"
#include "ui/forms_page.h"
#include "ui/frames_sound_page.h"
#include "ui/help_commands.h"
#include "ui/html_application_page.h"
#include "ui/html_highlighting.h"
#include "ui/html_page.h"
#include "ui/javascript_page.h"
#include "ui/list_builder_panel.h"
#include "ui/meta_scroll_page.h"
#include "ui/mouse_over_page.h"
#include "ui/page_body_panels.h"
#include "ui/page_check.h"
#include "ui/printing.h"
#include "ui/recent_files.h"
#include "ui/remote_window_page.h"
#include "ui/scriptlets_page.h"
#include "ui/second_text_area.h"
#include "ui/sliding_text_page.h"
#include "ui/snippet_library_page.h"
#include "ui/standard_shortcuts.h"
#include "ui/tag_toolbar.h"
#include "ui/view_settings.h"

namespace pagewick {

namespace {

using PageMaker = std::unique_ptr<Page> (*)(const PageContext&);

template <class P> std::unique_ptr<Page> make(const PageContext& context) {
    return std::make_unique<P>(context);
}

// The pages of the window. A new page is one line here.
constexpr PageMaker kPages[] = {
    make<TagToolbar>,
    make<PageBodyPanels>,
    make<HtmlPage>,
    make<ViewSettings>,
    make<SecondTextArea>,
    make<FindLine>,
    make<Printing>,
    make<ListBuilderPanel>,
    make<HelpCommands>,
    make<FormsPage>,
    make<JavaScriptPage>,
    make<SnippetLibraryPage>,
    make<SlidingTextPage>,
    make<DivisionsPage>,
    // The warning panel comes before the tabs that request pages, and its "OK" after them.
    make<ExampleRequest>,
    make<MetaScrollPage>,
    make<FramesSoundPage>,
    make<ScriptletsPage>,
    make<MouseOverPage>,
    make<RemoteWindowPage>,
    make<HtmlApplicationPage>,
    make<ExamplePageWriter>,
    make<PageCheck>,
    make<StandardShortcuts>,
    make<FindReplaceDialog>,
    make<HtmlHighlighting>,
    make<RecentFiles>,
    // Files dropped on any text area are opened: it comes after every page that has one.
    make<FileDrop>,
};

} // namespace

std::vector<std::unique_ptr<Page>> buildPages(const PageContext& context) {
    std::vector<std::unique_ptr<Page>> pages;
    for (const PageMaker maker : kPages)
        pages.push_back(maker(context));
    return pages;
}

} // namespace pagewick

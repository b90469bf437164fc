#include "ui/pages/pages.h"

#include "ui/pages/divisions_page.h"
#include "ui/pages/example_page_writer.h"
#include "ui/pages/example_request.h"
#include "ui/pages/find_line.h"
#include "ui/pages/forms_page.h"
#include "ui/pages/frames_sound_page.h"
#include "ui/pages/help_commands.h"
#include "ui/pages/html_application_page.h"
#include "ui/pages/html_page.h"
#include "ui/pages/javascript_page.h"
#include "ui/pages/list_builder_panel.h"
#include "ui/pages/meta_scroll_page.h"
#include "ui/pages/mouse_over_page.h"
#include "ui/pages/page_body_panels.h"
#include "ui/pages/printing.h"
#include "ui/pages/remote_window_page.h"
#include "ui/pages/scriptlets_page.h"
#include "ui/pages/second_text_area.h"
#include "ui/pages/sliding_text_page.h"
#include "ui/pages/snippet_library_page.h"
#include "ui/pages/tag_toolbar.h"
#include "ui/pages/view_settings.h"
#include "ui/tools/file_drop.h"
#include "ui/tools/find_replace_dialog.h"
#include "ui/tools/go_to_line.h"
#include "ui/tools/html_highlighting.h"
#include "ui/tools/line_numbers.h"
#include "ui/tools/live_preview.h"
#include "ui/tools/page_check.h"
#include "ui/tools/recent_files.h"
#include "ui/tools/standard_shortcuts.h"
#include "ui/tools/status_line.h"
#include "ui/tools/text_zoom.h"

namespace pagewick {

namespace {

using PageMaker = std::unique_ptr<Page> (*)(const PageContext&);

template <class P> std::unique_ptr<Page> make(const PageContext& context) {
    return std::make_unique<P>(context);
}

// A page of the list: built with the window, or, when it names the table of its controls, when first
// needed.
struct PageEntry {
    constexpr PageEntry(PageMaker maker) : make(maker) {}
    constexpr PageEntry(PageMaker maker, std::span<const ControlDecl> (*table)())
        : make(maker), table(table) {}

    PageMaker make;
    std::span<const ControlDecl> (*table)() = nullptr;
};

template <class P> constexpr PageEntry whenNeeded{make<P>, &P::controls};

// The pages of the window. A new page is one line here.
constexpr PageEntry kPages[] = {
    make<TagToolbar>,
    make<PageBodyPanels>,
    whenNeeded<HtmlPage>,
    make<ViewSettings>,
    make<SecondTextArea>,
    make<FindLine>,
    make<Printing>,
    make<ListBuilderPanel>,
    make<HelpCommands>,
    whenNeeded<FormsPage>,
    whenNeeded<JavaScriptPage>,
    make<SnippetLibraryPage>,
    whenNeeded<SlidingTextPage>,
    whenNeeded<DivisionsPage>,
    // The warning panel comes before the tabs that request pages, and its "OK" after them.
    make<ExampleRequest>,
    whenNeeded<MetaScrollPage>,
    whenNeeded<FramesSoundPage>,
    whenNeeded<ScriptletsPage>,
    whenNeeded<MouseOverPage>,
    whenNeeded<RemoteWindowPage>,
    whenNeeded<HtmlApplicationPage>,
    make<ExamplePageWriter>,
    make<PageCheck>,
    make<LivePreview>,
    make<StandardShortcuts>,
    make<FindReplaceDialog>,
    make<HtmlHighlighting>,
    make<RecentFiles>,
    make<StatusLine>,
    make<GoToLine>,
    make<TextZoom>,
    make<LineNumbers>,
    // Files dropped on any text area are opened: it comes after every page that has one.
    make<FileDrop>,
};

} // namespace

Pages::Pages(const PageContext& context) {
    // Declared first, a tab page is built when a page before it in the list looks up one of its
    // controls, as if it had been built before.
    for (const PageEntry& entry : kPages)
        if (entry.table)
            context.controls.declare(
                entry.table(), [this, &context, make = entry.make] { built_.push_back(make(context)); });
    for (const PageEntry& entry : kPages)
        if (!entry.table)
            built_.push_back(entry.make(context));
}

} // namespace pagewick

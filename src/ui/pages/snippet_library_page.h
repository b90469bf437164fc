#pragma once

#include "tabs/snippet_library.h"
#include "ui/kit/page.h"

namespace pagewick {

// The "Copy and Paste" tab: the item list of the snippet library, the snippet editor over the text
// area and its save confirmation.
class SnippetLibraryPage : public Page {
public:
    explicit SnippetLibraryPage(const PageContext& page);

private:
    // How the snippet opened last was encoded; the editor's text is written back the same way.
    Encoding encoding_ = SnippetText{}.encoding;
};

} // namespace pagewick

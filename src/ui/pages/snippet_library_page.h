#pragma once

#include "tabs/snippet_library.h"
#include "ui/kit/page.h"

namespace pagewick {

// The "Copy and Paste" tab: the item list of the snippet library, the snippet editor over the text
// area and its save confirmation.
class SnippetLibraryPage : public Page {
public:
    explicit SnippetLibraryPage(const PageContext& page);

    // Asks about the snippet editor's unsaved text; Save writes it where "Save" and "Ok" would.
    bool mayClose() override;
    void keepForRecovery(Recovery& recovery) override;

private:
    // Writes the editor's text to the snippet file and tells of characters written as references.
    void write(const std::string& target);

    const PageContext& page_;
    // How the snippet opened last was encoded; the editor's text is written back the same way.
    Encoding encoding_ = SnippetText{}.encoding;
};

} // namespace pagewick

#include "settings/snippet_names.h"

#include "settings/line_file.h"

namespace pagewick {

namespace {

LineFile asLineFile(const SnippetNames& names) {
    return {{names.names, true}, names.encoding};
}

} // namespace

SnippetNames SnippetNames::load(const std::string& path) {
    LineFile file = LineFile::load(path);
    return {std::move(file.text.lines), file.encoding};
}

std::string SnippetNames::bytes(std::string_view replaced) const {
    return asLineFile(*this).bytes(replaced);
}

void SnippetNames::save(const std::string& path) const {
    asLineFile(*this).save(path);
}

} // namespace pagewick

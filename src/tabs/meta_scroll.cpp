/*
 * Builds the meta element and the multicolumn start and end tags from the tab's fields.
 */
#include "tabs/meta_scroll.h"

namespace pagewick {

Pieces metaElement(const MetaFields& fields) {
    // Only Keywords gives "keywords"; any other name writes "description".
    return {"<META NAME=\"",
            fields.name == MetaName::Keywords ? "keywords\" CONTENT=\"" : "description\" CONTENT=\"",
            fields.content, //
            "\">"};
}

Pieces multicolStart(const MulticolFields& fields) {
    return {"<MULTICOL COLS=\"", fields.columns, "\" GUTTER=\"", fields.gutter, "\">"};
}

Pieces multicolEnd() {
    return {"</MULTICOL>"};
}

} // namespace pagewick

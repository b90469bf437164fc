/*
 * Builds the pieces of a picture element, leaving the filter tail empty when the index lies
 * outside kFilters.
 */
#include "tabs/scriptlets.h"

namespace pagewick {

Pieces filterPicture(const FilterPictureFields& fields) {
    const bool chosen = fields.filter >= 0 && fields.filter < static_cast<int>(kFilters.size());
    return {"<IMG SRC=\"", fields.picture, "\" Style=\"filter:", chosen ? kFilters[fields.filter] : ""};
}

} // namespace pagewick

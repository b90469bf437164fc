#pragma once

#include "text/pieces.h"

#include <string>

namespace pagewick {

// The checked one of "description" RadioButton65 and "keywords" RadioButton66: the meta element's NAME.
enum class MetaName { Description, Keywords };

// "Meta" Button76.
struct MetaFields {
    std::string content; // Edit70
    MetaName name{};
};

Pieces metaElement(const MetaFields& fields);

// "<Multicol>" Button67.
struct MulticolFields {
    std::string columns; // "Colums" Edit73
    std::string gutter;  // "Gutter" Edit74
};

Pieces multicolStart(const MulticolFields& fields);

// "</Multicol>" Button68.
Pieces multicolEnd();

} // namespace pagewick

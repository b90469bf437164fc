#pragma once

#include "ui/kit/page.h"

#include <QString>

namespace pagewick {

// "[Line" + number + "]": the mark put in front of a found line, the number exactly as typed.
QString lineMarker(const QString& number);

// "Find Line Nr": goes to a line given by its number and marks it.
class FindLine : public Page {
public:
    explicit FindLine(const PageContext& page);
};

} // namespace pagewick

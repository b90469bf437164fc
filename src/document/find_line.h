#pragma once

#include "ui/command.h"

#include <QString>

namespace pagewick {

class MainText;
class ViewSettings;

// "[Line" + number + "]": the mark put in front of a found line, the number exactly as typed.
QString lineMarker(const QString& number);

// "Find Line Nr": goes to a line given by its number and marks it.
class FindLine {
public:
    FindLine(ControlRegistry& controls, const Commands& commands, MainText& text, ViewSettings& view);

private:
    void BitBtn14Click(); // opens the panel
    void Button54Click(); // "Find line number:"

    ControlRegistry& controls_;
    Platform& platform_;
    MainText& text_;
    ViewSettings& view_;
};

} // namespace pagewick

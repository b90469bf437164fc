#pragma once

#include "ui/kit/page.h"

#include <QKeySequence>
#include <QList>

namespace pagewick {

// The desktop's keys for a standard command; where the desktop has none, the given keys.
QList<QKeySequence> standardKeys(QKeySequence::StandardKey command, const char* otherwise);

// The desktop's keys on the menu items of the standard commands: New, Open, Save, Save As, Print,
// Exit, Find, Replace and Help. The items show their keys beside their captions.
class StandardShortcuts : public Page {
public:
    explicit StandardShortcuts(const PageContext& page);
};

} // namespace pagewick

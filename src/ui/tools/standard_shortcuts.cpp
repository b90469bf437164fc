/*
 * Gives the menu items their keys. Each standard command takes the desktop's own bindings, or the
 * usual keys when the desktop has none. Redo gets both usual keys as well as the desktop's.
 */
#include "ui/tools/standard_shortcuts.h"

#include <QAction>

namespace pagewick {

namespace {

struct Shortcut {
    const char* item;
    QKeySequence::StandardKey command;
    const char* otherwise; // the usual keys, for a desktop that has none for the command
};

constexpr Shortcut kShortcuts[] = {
    {"New1", QKeySequence::New, "Ctrl+N"},       {"Open1", QKeySequence::Open, "Ctrl+O"},
    {"Save1", QKeySequence::Save, "Ctrl+S"},     {"SaveAs1", QKeySequence::SaveAs, "Ctrl+Shift+S"},
    {"Print1", QKeySequence::Print, "Ctrl+P"},   {"Exit1", QKeySequence::Quit, "Ctrl+Q"},
    {"Find1", QKeySequence::Find, "Ctrl+F"},     {"Replace1", QKeySequence::Replace, "Ctrl+H"},
    {"Help2", QKeySequence::HelpContents, "F1"}, {"Undo1", QKeySequence::Undo, "Ctrl+Z"},
};

// Redo has both usual keys whatever the desktop names.
constexpr const char* kRedoKeys[] = {"Ctrl+Shift+Z", "Ctrl+Y"};

} // namespace

QList<QKeySequence> standardKeys(QKeySequence::StandardKey command, const char* otherwise) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(command);
    if (keys.isEmpty())
        keys.append(QKeySequence(QString::fromUtf8(otherwise), QKeySequence::PortableText));
    return keys;
}

StandardShortcuts::StandardShortcuts(const PageContext& page) {
    for (const Shortcut& shortcut : kShortcuts)
        page.get<QAction>(shortcut.item).setShortcuts(standardKeys(shortcut.command, shortcut.otherwise));
    QList<QKeySequence> redo = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const char* keys : kRedoKeys) {
        const QKeySequence sequence(QString::fromUtf8(keys), QKeySequence::PortableText);
        // A desktop that binds only Ctrl+Shift+Z gets Ctrl+Y added, and a key it already binds is
        // not added twice.
        if (!redo.contains(sequence))
            redo.append(sequence);
    }
    page.get<QAction>("Redo1").setShortcuts(redo);
}

} // namespace pagewick

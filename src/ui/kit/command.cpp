/*
 * Routes every connected handler through run, so a failing command ends in an error box instead of
 * ending the program. onClick and onDoubleClick look a control up by name and connect to the
 * signal its kind offers. They throw logic_error for a name that is unknown or for a kind they
 * cannot connect.
 */
#include "ui/kit/command.h"

#include "text/user_error.h"
#include "ui/kit/widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>

#include <new>

namespace pagewick {

void Commands::run(const std::function<void()>& command) const {
    // No failure of a command ends the program: the editor's own errors carry their message, and any
    // other is reported the same way, with the text and the files left as the command left them.
    try {
        command();
    } catch (const UserError& error) {
        // The full stop is added here, so a UserError message is written without one.
        platform_.showError(QString::fromStdString(error.what()) + QLatin1Char('.'));
    } catch (const std::bad_alloc&) {
        // bad_alloc is caught before the general case so it gets its own message instead of the
        // library's text.
        platform_.showError(QStringLiteral("There is not enough memory for this command."));
    } catch (const std::exception& error) {
        platform_.showError(QStringLiteral("The command failed: ") + QString::fromUtf8(error.what()) +
                            QLatin1Char('.'));
    }
}

void Commands::onClick(const QString& name, std::function<void()> handler) const {
    QObject* control = controls_.find(name);
    // The connection's context is the control itself, so the connection ends when the control is
    // destroyed. The captured this requires the Commands object to outlive its controls.
    auto command = [this, handler = std::move(handler)] { run(handler); };
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QObject::connect(button, &QAbstractButton::clicked, button, command);
    } else if (auto* item = qobject_cast<QAction*>(control)) {
        QObject::connect(item, &QAction::triggered, item, [item, command] {
            // triggered arrives after Qt has already toggled the item, so toggling it back lets
            // the handler see the state from before the click and set the new state itself.
            if (item->isCheckable())
                item->setChecked(!item->isChecked()); // undo Qt's own toggle: the handler decides
            command();
        });
    } else if (auto* panel = qobject_cast<Panel*>(control)) {
        QObject::connect(panel, &Panel::clicked, panel, command);
    } else if (auto* label = qobject_cast<Label*>(control)) {
        QObject::connect(label, &Label::clicked, label, command);
    } else {
        throw std::logic_error("cannot click " + name.toStdString());
    }
}

void Commands::onDoubleClick(const QString& name, std::function<void()> handler) const {
    QObject* control = controls_.find(name);
    auto command = [this, handler = std::move(handler)] { run(handler); };
    if (auto* edit = qobject_cast<LineEdit*>(control)) {
        QObject::connect(edit, &LineEdit::doubleClicked, edit, command);
    } else if (auto* list = qobject_cast<ListBox*>(control)) {
        QObject::connect(list, &ListBox::doubleClicked, list, command);
    } else {
        throw std::logic_error("cannot double-click " + name.toStdString());
    }
}

} // namespace pagewick

/*
 * Implements the page context's helpers: building a page's or a separate window's table into the
 * registry, connecting click and double-click handlers by control name, and picking files and
 * opening them in the shell.
 */
#include "ui/kit/page.h"

#include "text/user_error.h"
#include "ui/kit/widgets.h"

namespace pagewick {

void PageContext::build(std::span<const ControlDecl> table) const {
    buildControls(controls, &clientArea, table);
}

void PageContext::buildWindow(QWidget& ownWindow, const char* name, QSize size,
                              std::span<const ControlDecl> table) const {
    // The font and palette are set before the table is built, so the new controls take them from
    // their parent.
    ownWindow.setFont(window.font());
    ownWindow.setPalette(window.palette());
    ownWindow.resize(size);
    controls.add(QString::fromUtf8(name), &ownWindow);
    buildControls(controls, &ownWindow, table);
}

void PageContext::onClick(std::initializer_list<const char*> names,
                          const std::function<void()>& handler) const {
    for (const char* name : names)
        commands.onClick(QString::fromUtf8(name), handler);
}

void PageContext::showInShell(const QString& path) const {
    if (!platform.shellOpen(path))
        throw noProgramToShow(path.toStdString());
}

void PageContext::onDoubleClick(const char* name, const std::function<void()>& handler) const {
    commands.onDoubleClick(QString::fromUtf8(name), handler);
}

void PageContext::pickFile(LineEdit& field, std::optional<OpenType> type) const {
    if (const auto path = files.pickFile(type))
        field.setText(*path);
}

void PageContext::pickFileOnDoubleClick(const char* name, std::optional<OpenType> type) const {
    // The field is looked up now, so a missing field fails while the page is built; the handler
    // keeps references to this context and the field, so both must outlive it.
    LineEdit& field = get<LineEdit>(name);
    onDoubleClick(name, [this, &field, type] { pickFile(field, type); });
}

} // namespace pagewick

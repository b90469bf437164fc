#pragma once

// Reading a page's controls as the values a generator takes: a field's text, the checked button of a
// radio group, the selected entry of a combo box.

#include "ui/kit/page.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pagewick {

// The text of a field, or the shown text of a combo box, as the generators take it.
inline std::string textOf(const QLineEdit& field) {
    return field.text().toStdString();
}
inline std::string textOf(const QComboBox& combo) {
    return combo.currentText().toStdString();
}
inline void setTextOf(QLineEdit& field, std::string_view text) {
    field.setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

// The selected entry of a combo box's list, when one is selected.
inline std::optional<std::string> selectedEntry(const QComboBox& combo) {
    if (combo.currentIndex() < 0)
        return std::nullopt;
    return combo.itemText(combo.currentIndex()).toStdString();
}

// Replaces the entries of a combo box's list. The selected entry stays selected by its index while the
// list still has it; with none selected, the combo box keeps the text it shows (its caption).
template <class Entries> void setEntries(QComboBox& combo, const Entries& entries) {
    const int selected = combo.currentIndex();
    const QString shown = combo.currentText();
    combo.clear();
    for (const auto& entry : entries)
        combo.addItem(QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size())));
    combo.setCurrentIndex(selected < combo.count() ? selected : -1);
    if (combo.currentIndex() < 0 && combo.isEditable())
        combo.setEditText(shown);
}

// A group of radio buttons, each standing for a value; resolved when the page is built.
template <class T> class RadioGroup {
public:
    template <std::size_t N>
    RadioGroup(const PageContext& page, const std::pair<const char*, T> (&buttons)[N]) {
        for (const auto& [name, value] : buttons)
            buttons_.emplace_back(&page.get<QRadioButton>(name), value);
    }

    // The value of the checked button, if one is checked.
    std::optional<T> checked() const {
        for (const auto& [button, value] : buttons_)
            if (button->isChecked())
                return value;
        return std::nullopt;
    }
    // The value of the checked button, or of the first one when none is checked.
    T checkedOrFirst() const { return checked().value_or(buttons_.front().second); }

private:
    std::vector<std::pair<QRadioButton*, T>> buttons_;
};

} // namespace pagewick

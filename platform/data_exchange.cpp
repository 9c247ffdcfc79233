// The exchanges between a page's controls and its fields, and the integer reading of "%d".
#include "platform/data_exchange.h"

#include "platform/control_kinds.h"
#include "platform/message_box.h"
#include "platform/property_page.h"
#include "platform/window_language.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QString>

#include <limits>
#include <vector>

namespace norvane {
namespace {

// Reads "%d" as the classic dialog exchange does: blanks and tabs around one optionally signed
// decimal integer that fits 32 bits.
bool ReadInt(const std::string& text, int& value)
{
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
            ++i;
        }
    };
    skipBlanks();
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // A text with no digit after the blanks and sign, such as "", "   " or "-", leaves i at this
    // mark and is refused.
    const std::size_t digitsStart = i;
    long long magnitude = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        magnitude = magnitude * 10 + (text[i] - '0');
        // Checking after each digit keeps the accumulator far from overflow however long the text
        // is. The bound is one above the largest int so that "-2147483648" can pass; "2147483648"
        // gets through here too and is refused once the sign is applied.
        if (magnitude > 2147483648LL) {
            return false;
        }
        ++i;
    }
    if (i == digitsStart) {
        return false;
    }
    skipBlanks();
    if (i != text.size()) {
        return false;
    }
    const long long signedValue = negative ? -magnitude : magnitude;
    if (signedValue > std::numeric_limits<int>::max()) {
        return false;
    }
    // Written only on success, so a refused text leaves the caller's field as it was.
    value = static_cast<int>(signedValue);
    return true;
}

}  // namespace

CDataExchange::CDataExchange(CPropertyPage& page, bool saveAndValidate)
    : saveAndValidate(saveAndValidate), page_(page)
{
}

// Every exchange asks for its control here and does nothing on null, which is how one failure
// silences the rest of the run.
QWidget* CDataExchange::Control(int id)
{
    return failed_ ? nullptr : page_.GetDlgItem(id);
}

void CDataExchange::Fail(QWidget* control, const std::string& message)
{
    ShowMessageBox(WindowTextUtf8(message));
    failed_ = true;
    if (control != nullptr) {
        control->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            edit->selectAll();
        }
    }
}

void CDataExchange::Text(int id, std::string& value)
{
    if (Control(id) == nullptr) {
        return;
    }
    if (saveAndValidate) {
        value = page_.GetDlgItemText(id);
    } else {
        page_.SetDlgItemText(id, value);
    }
}

void CDataExchange::Text(int id, int& value)
{
    QWidget* control = Control(id);
    if (control == nullptr) {
        return;
    }
    if (saveAndValidate) {
        if (!ReadInt(page_.GetDlgItemText(id), value)) {
            Fail(control, "Please enter an integer.");
        }
    } else {
        page_.SetDlgItemText(id, std::to_string(value));
    }
}

// On reading, the field is checked rather than the box, so the Text exchange that fills `value`
// must come before this one in the same run.
void CDataExchange::MaxChars(int id, const std::string& value, int count)
{
    auto* edit = qobject_cast<QLineEdit*>(Control(id));
    if (edit == nullptr) {
        return;
    }
    if (saveAndValidate) {
        // Counts UTF-16 units, as LengthLimit does when typing: a character outside the basic
        // plane counts as two.
        if (QString::fromStdString(value).size() > count) {
            Fail(edit, "Enter no more than " + std::to_string(count) + " characters.");
        }
    } else if (LengthLimit* limit = LimitOf(edit)) {
        // Reusing the installed validator keeps repeated writes from piling up validators, since
        // each is a child of the edit box.
        limit->SetLimit(count);
    } else {
        edit->setValidator(new LengthLimit(edit, count));
    }
}

void CDataExchange::ListIndex(int id, int& index)
{
    auto* list = qobject_cast<QComboBox*>(Control(id));
    if (list == nullptr) {
        return;
    }
    if (saveAndValidate) {
        index = list->currentIndex();
    } else {
        list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
    }
}

// The group is gathered from the template's rows, so a position follows table order, not control
// numbers. With the rows RadioFirst 10, Radio 11, Radio 12, RadioFirst 20, a `firstId` of 10
// gathers three buttons, and 12 checked reads as index 2.
void CDataExchange::RadioIndex(int firstId, int& index)
{
    if (Control(firstId) == nullptr) {
        return;
    }
    const DialogTemplate& dialog = page_.Template();
    std::vector<QAbstractButton*> group;
    for (std::size_t i = 0; i < dialog.count; ++i) {
        if (dialog.controls[i].id != firstId) {
            continue;
        }
        for (std::size_t j = i; j < dialog.count && IsRadio(dialog.controls[j].kind); ++j) {
            // The starting row is normally a RadioFirst itself, so only a later one ends the
            // group.
            if (j > i && dialog.controls[j].kind == ControlKind::RadioFirst) {
                break;
            }
            // A row without a button still takes its place as null, so the positions after it
            // don't shift.
            group.push_back(qobject_cast<QAbstractButton*>(page_.GetDlgItem(dialog.controls[j].id)));
        }
        break;
    }
    if (saveAndValidate) {
        index = -1;
        for (std::size_t k = 0; k < group.size(); ++k) {
            if (group[k] != nullptr && group[k]->isChecked()) {
                index = static_cast<int>(k);
                break;
            }
        }
        return;
    }
    // An exclusive group refuses to uncheck its checked button, so lift the rule meanwhile.
    QButtonGroup* buttons = group.empty() || group[0] == nullptr ? nullptr : group[0]->group();
    if (buttons != nullptr) {
        buttons->setExclusive(false);
    }
    for (std::size_t k = 0; k < group.size(); ++k) {
        if (group[k] != nullptr) {
            // An index of -1, or one past the end, matches no position, so every button ends up
            // unchecked.
            group[k]->setChecked(static_cast<int>(k) == index);
        }
    }
    if (buttons != nullptr) {
        // Restored only after the loop, which leaves at most one button checked, as an exclusive
        // group requires.
        buttons->setExclusive(true);
    }
}

}  // namespace norvane

#include "platform/property_page.h"

#include "platform/message_box.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QValidator>

#include <algorithm>
#include <limits>
#include <utility>

namespace norvane {
namespace {

// A limit on what the user types into an edit box that, unlike QLineEdit::setMaxLength, never
// cuts a longer text that the program put there: typing may shorten such a text but not lengthen it.
class LengthLimit : public QValidator {
public:
    LengthLimit(QLineEdit* edit, int limit) : QValidator(edit), limit_(limit), allowed_(edit->text().size())
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { allowed_ = text.size(); });
    }
    void SetLimit(int limit) { limit_ = limit; }
    // The program is about to set a text of `length` characters: let it through whole.
    void Allow(qsizetype length) { allowed_ = length; }

    State validate(QString& input, int&) const override
    {
        return input.size() <= limit_ || input.size() <= allowed_ ? Acceptable : Invalid;
    }

private:
    int limit_;
    qsizetype allowed_;  // the length of the text as it stands
};

LengthLimit* LimitOf(QLineEdit* edit)
{
    return dynamic_cast<LengthLimit*>(const_cast<QValidator*>(edit->validator()));
}

bool IsLabel(ControlKind kind)
{
    return kind == ControlKind::LeftLabel || kind == ControlKind::CentredLabel || kind == ControlKind::RightLabel;
}

bool IsRadio(ControlKind kind)
{
    return kind == ControlKind::RadioFirst || kind == ControlKind::Radio;
}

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
    const std::size_t digitsStart = i;
    long long magnitude = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        magnitude = magnitude * 10 + (text[i] - '0');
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
    value = static_cast<int>(signedValue);
    return true;
}

// A label, radio button or push button whose text needs more room than its table box grows,
// away from the edge it is aligned to, rather than clipping its text.
void GrowToFit(QWidget* widget, QRect& rect, ControlKind kind)
{
    const int needed = widget->sizeHint().width();
    if (needed <= rect.width()) {
        return;
    }
    const int extra = needed - rect.width();
    switch (kind) {
    case ControlKind::RightLabel:
        rect.setLeft(rect.left() - extra);
        break;
    case ControlKind::CentredLabel:
    case ControlKind::Button:
    case ControlKind::DefaultButton:
        rect.setLeft(rect.left() - extra / 2);
        rect.setWidth(needed);
        break;
    default:
        rect.setWidth(needed);
        break;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------

CDataExchange::CDataExchange(CPropertyPage& page, bool saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), page_(page)
{
}

QWidget* CDataExchange::Control(int id)
{
    return failed_ ? nullptr : page_.GetDlgItem(id);
}

void CDataExchange::Fail(QWidget* control, const std::string& message)
{
    ShowMessageBox(message);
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
    if (m_bSaveAndValidate) {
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
    if (m_bSaveAndValidate) {
        if (!ReadInt(page_.GetDlgItemText(id), value)) {
            Fail(control, "Please enter an integer.");
        }
    } else {
        page_.SetDlgItemText(id, std::to_string(value));
    }
}

void CDataExchange::MaxChars(int id, const std::string& value, int count)
{
    auto* edit = qobject_cast<QLineEdit*>(Control(id));
    if (edit == nullptr) {
        return;
    }
    if (m_bSaveAndValidate) {
        if (QString::fromStdString(value).size() > count) {
            Fail(edit, "Enter no more than " + std::to_string(count) + " characters.");
        }
    } else if (LengthLimit* limit = LimitOf(edit)) {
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
    if (m_bSaveAndValidate) {
        index = list->currentIndex();
    } else {
        list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
    }
}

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
            if (j > i && dialog.controls[j].kind == ControlKind::RadioFirst) {
                break;
            }
            group.push_back(qobject_cast<QAbstractButton*>(page_.GetDlgItem(dialog.controls[j].id)));
        }
        break;
    }
    if (m_bSaveAndValidate) {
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
            group[k]->setChecked(static_cast<int>(k) == index);
        }
    }
    if (buttons != nullptr) {
        buttons->setExclusive(true);
    }
}

// ---------------------------------------------------------------------------------------------

CPropertyPage::CPropertyPage(const DialogTemplate& dialog) : dialog_(dialog) {}

CPropertyPage::~CPropertyPage()
{
    delete window_.data();
}

bool CPropertyPage::OnInitDialog()
{
    UpdateData(false);
    return true;
}

bool CPropertyPage::OnSetActive()
{
    if (firstSetActive_) {
        firstSetActive_ = false;
    } else {
        UpdateData(false);
    }
    return true;
}

bool CPropertyPage::OnKillActive()
{
    return UpdateData(true);
}

bool CPropertyPage::OnApply()
{
    OnOK();
    return true;
}

void CPropertyPage::OnOK() {}

void CPropertyPage::DoDataExchange(CDataExchange&) {}

bool CPropertyPage::UpdateData(bool saveAndValidate)
{
    if (window_ == nullptr) {
        return false;
    }
    CDataExchange dx(*this, saveAndValidate);
    DoDataExchange(dx);
    return !dx.Failed();
}

QWidget* CPropertyPage::GetDlgItem(int id) const
{
    if (window_ == nullptr || id == IDC_STATIC) {
        return nullptr;
    }
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

std::string CPropertyPage::GetDlgItemText(int id) const
{
    QWidget* control = GetDlgItem(id);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        return edit->text().toStdString();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return button->text().toStdString();
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text().toStdString();
    }
    if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
        return box->toPlainText().toStdString();
    }
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        return list->currentText().toStdString();
    }
    return std::string();
}

void CPropertyPage::SetDlgItemText(int id, const std::string& text)
{
    QWidget* control = GetDlgItem(id);
    const QString qtext = QString::fromStdString(text);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        if (LengthLimit* limit = LimitOf(edit)) {
            limit->Allow(qtext.size());
        }
        edit->setText(qtext);
        edit->setCursorPosition(0);  // show the start of a long text, as a freshly set edit box does
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(qtext);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(qtext);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
        box->setPlainText(qtext);
    }
}

void CPropertyPage::AddListItem(int listId, const std::string& text)
{
    if (auto* list = qobject_cast<QComboBox*>(GetDlgItem(listId))) {
        // Appending to an empty list must not select the item: a list starts without selection.
        const int selected = list->currentIndex();
        list->addItem(QString::fromStdString(text));
        list->setCurrentIndex(selected);
    }
}

void CPropertyPage::HandleClicked(int id, std::function<void()> handler)
{
    clicked_[id] = std::move(handler);
}

void CPropertyPage::HandleSelChange(int id, std::function<void()> handler)
{
    selChange_[id] = std::move(handler);
}

void CPropertyPage::Connect(const ControlSpec& row, QWidget* widget)
{
    const int id = row.id;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QObject::connect(button, &QAbstractButton::clicked, widget, [this, id] {
            const auto it = clicked_.find(id);
            if (it != clicked_.end() && it->second) {
                it->second();
            }
        });
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
        // `activated` comes only from the user (mouse, keys, wheel), never from setCurrentIndex.
        QObject::connect(list, &QComboBox::activated, widget, [this, id](int) {
            const auto it = selChange_.find(id);
            if (it != selChange_.end() && it->second) {
                it->second();
            }
        });
    }
}

void CPropertyPage::Create(QWidget* parent)
{
    if (window_ != nullptr) {
        return;
    }
    controls_.clear();
    tabOrder_.clear();
    auto* window = new QWidget(parent);
    window_ = window;
    window->setWindowTitle(QString::fromUtf8(dialog_.caption));
    const DialogBaseUnits units = BaseUnitsOf(window->font());
    window->setFixedSize(MapDialogRect(units, 0, 0, dialog_.cx, dialog_.cy).size());

    QButtonGroup* group = nullptr;
    // Widgets are created in table order, which makes the Tab order the table order.
    for (std::size_t i = 0; i < dialog_.count; ++i) {
        const ControlSpec& row = dialog_.controls[i];
        const QString text = row.text != nullptr ? QString::fromUtf8(row.text) : QString();
        QRect rect = MapDialogRect(units, row.x, row.y, row.cx, row.cy);
        QWidget* widget = nullptr;
        switch (row.kind) {
        case ControlKind::LeftLabel:
        case ControlKind::CentredLabel:
        case ControlKind::RightLabel: {
            auto* label = new QLabel(text, window);
            const Qt::Alignment horizontal = row.kind == ControlKind::LeftLabel     ? Qt::AlignLeft
                                             : row.kind == ControlKind::CentredLabel ? Qt::AlignHCenter
                                                                                      : Qt::AlignRight;
            label->setAlignment(horizontal | Qt::AlignVCenter);
            widget = label;
            break;
        }
        case ControlKind::Edit:
        case ControlKind::ReadOnlyEdit:
        case ControlKind::CentredReadOnlyEdit: {
            auto* edit = new QLineEdit(window);
            edit->setReadOnly(row.kind != ControlKind::Edit);
            if (row.kind == ControlKind::CentredReadOnlyEdit) {
                edit->setAlignment(Qt::AlignHCenter);
            }
            rect.setHeight(std::max(rect.height(), edit->minimumSizeHint().height()));
            widget = edit;
            break;
        }
        case ControlKind::ReadOnlyMultiLineEdit: {
            auto* box = new QPlainTextEdit(window);
            box->setReadOnly(true);
            box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            box->setLineWrapMode(QPlainTextEdit::NoWrap);
            box->setTabChangesFocus(true);  // Tab walks on through the page, as from any box
            widget = box;
            break;
        }
        case ControlKind::Button:
        case ControlKind::DefaultButton: {
            auto* button = new QPushButton(text, window);
            button->setDefault(row.kind == ControlKind::DefaultButton);
            widget = button;
            break;
        }
        case ControlKind::DropList: {
            auto* list = new QComboBox(window);
            list->setEditable(false);
            list->setInsertPolicy(QComboBox::NoInsert);
            // The table gives the height of the opened list; the closed box is one line high.
            const int boxHeight = std::max(MapDialogRect(units, 0, 0, 0, 12).height(), list->sizeHint().height());
            const int itemHeight = std::max(1, QFontMetrics(list->font()).height() + 2);
            list->setMaxVisibleItems(std::max(1, (rect.height() - boxHeight) / itemHeight));
            rect.setHeight(boxHeight);
            widget = list;
            break;
        }
        case ControlKind::RadioFirst:
        case ControlKind::Radio: {
            auto* radio = new QRadioButton(text, window);
            if (row.kind == ControlKind::RadioFirst || group == nullptr) {
                group = new QButtonGroup(window);
                group->setExclusive(true);
            }
            group->addButton(radio);
            widget = radio;
            break;
        }
        }
        if (IsLabel(row.kind) || IsRadio(row.kind) || row.kind == ControlKind::Button ||
            row.kind == ControlKind::DefaultButton) {
            GrowToFit(widget, rect, row.kind);
        }
        widget->setGeometry(rect);
        if (row.id != IDC_STATIC) {
            controls_[row.id] = widget;
            Connect(row, widget);
        }
        if (!IsLabel(row.kind)) {
            tabOrder_.push_back(widget);
        }
    }
    OnInitDialog();
}

void CPropertyPage::FocusFirstControl()
{
    if (window_ == nullptr) {
        return;
    }
    for (QWidget* widget : tabOrder_) {
        if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isEnabled() && widget->isVisibleTo(window_)) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

}  // namespace norvane

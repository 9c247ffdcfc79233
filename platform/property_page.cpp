#include "platform/property_page.h"

#include "platform/message_box.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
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
// A paste (or drop) longer than the room left is cut to its first characters, as a classic edit
// box with a length limit does, rather than refused whole.
class LengthLimit : public QValidator {
public:
    LengthLimit(QLineEdit* edit, int limit) : QValidator(edit), limit_(limit), previous_(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { previous_ = text; });
    }
    void SetLimit(int limit) { limit_ = limit; }
    // The program is about to set `text`, of any length: let it through whole.
    void Allow(const QString& text) { previous_ = text; }

    State validate(QString& input, int& cursor) const override
    {
        const qsizetype room = std::max<qsizetype>(limit_, previous_.size());
        if (input.size() <= room) {
            return Acceptable;
        }
        // What was just inserted ends at the cursor: keep its start, drop its end.
        qsizetype excess = input.size() - room;
        if (excess > cursor) {
            return Invalid;  // not an insertion before the cursor: refuse the change whole
        }
        if (cursor - excess > 0 && input.at(cursor - excess - 1).isHighSurrogate()) {
            ++excess;  // never leave half a surrogate pair
        }
        QString cut = input;
        cut.remove(cursor - excess, excess);
        if (cut == previous_) {
            return Invalid;  // nothing of it fits: refused, as a keystroke at the limit is
        }
        input = cut;
        cursor -= static_cast<int>(excess);
        return Acceptable;
    }

private:
    int limit_;
    QString previous_;  // the text as it stands
};

LengthLimit* LimitOf(QLineEdit* edit)
{
    return dynamic_cast<LengthLimit*>(const_cast<QValidator*>(edit->validator()));
}

bool IsLabel(ControlKind kind)
{
    return kind == ControlKind::LeftLabel || kind == ControlKind::CentredLabel ||
           kind == ControlKind::RightLabel;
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

// A drop-down list that opens below its box to the height its table row gives (the row's cy is
// the height of box and opened list together), as a classic drop-down list does. Styles that
// open lists like menus (Fusion among them) would otherwise fill the screen's height with them.
class DropList : public QComboBox {
public:
    DropList(int openHeight, QWidget* parent) : QComboBox(parent), openHeight_(openHeight)
    {
        setEditable(false);
        setInsertPolicy(QComboBox::NoInsert);
        setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));  // a list, not a menu
    }

    void showPopup() override
    {
        const int row = std::max(1, view()->sizeHintForRow(0));
        const int frames = 2 * (view()->frameWidth() + 1);
        setMaxVisibleItems(std::max(1, (openHeight_ - height() - frames) / row));
        QComboBox::showPopup();
    }

private:
    int openHeight_;
};

// The look of a result box: read-only, still selectable and copyable, and drawn on the palette's
// background for disabled boxes, so users see at a glance which boxes are theirs to type in. It
// follows a change of the application's palette (a theme switch). Installed on the box it serves.
class ReadOnlyLook : public QObject {
public:
    explicit ReadOnlyLook(QWidget* box) : QObject(box), box_(box)
    {
        Apply();
        box->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) {
            Apply();
        }
        return false;
    }

private:
    void Apply()
    {
        const QPalette natural = QApplication::palette(box_);
        QColor background = natural.color(QPalette::Disabled, QPalette::Base);
        if (background == natural.color(QPalette::Active, QPalette::Base)) {
            background = natural.color(QPalette::Active, QPalette::Window);  // a theme without one
        }
        QPalette look = box_->palette();
        look.setColor(QPalette::Active, QPalette::Base, background);
        look.setColor(QPalette::Inactive, QPalette::Base, background);
        look.setColor(QPalette::Disabled, QPalette::Base, background);
        if (look != box_->palette()) {
            box_->setPalette(look);  // comes back here as a PaletteChange, and stops
        }
    }

    QWidget* box_;
};

bool IsBox(ControlKind kind)
{
    return kind == ControlKind::Edit || kind == ControlKind::ReadOnlyEdit ||
           kind == ControlKind::CentredReadOnlyEdit || kind == ControlKind::ReadOnlyMultiLineEdit ||
           kind == ControlKind::DropList;
}

// A control's box in dialog units as it stands closed (a list's cy is its opened height).
struct Box {
    int left, top, right, bottom;
};

Box BoxOf(const ControlSpec& row)
{
    const int height = row.kind == ControlKind::DropList ? std::min(row.cy, 12) : row.cy;
    return Box{row.x, row.y, row.x + row.cx, row.y + height};
}

bool OverlapsVertically(const Box& a, const Box& b)
{
    return a.top < b.bottom && b.top < a.bottom;
}

int HorizontalOverlap(const Box& a, const Box& b)
{
    return std::min(a.right, b.right) - std::max(a.left, b.left);
}

// Dialog units by which a label may reach into the box it labels.
constexpr int Slack = 2;

// Where a control's label stands in its table, by position: -1 for none.
class LabelFinder {
public:
    LabelFinder(const ControlSpec* rows, std::size_t count) : rows_(rows), count_(count) {}

    // The nearest label on the control's line, to its left, with nothing between them but boxes
    // of the same row of a grid (same kind, same line): the row's label.
    int LeftOf(std::size_t index) const
    {
        const ControlSpec& row = rows_[index];
        const Box box = BoxOf(row);
        int best = -1;
        for (std::size_t i = 0; i < count_; ++i) {
            const Box label = BoxOf(rows_[i]);
            if (!IsLabel(rows_[i].kind) || !OverlapsVertically(label, box) ||
                label.right > box.left + Slack) {
                continue;
            }
            if (best >= 0 && label.right <= BoxOf(rows_[static_cast<std::size_t>(best)]).right) {
                continue;
            }
            bool clear = true;
            for (std::size_t j = 0; j < count_ && clear; ++j) {
                const Box other = BoxOf(rows_[j]);
                const bool between = j != index && !IsLabel(rows_[j].kind) &&
                                     OverlapsVertically(other, box) && other.left >= label.right - Slack &&
                                     other.right <= box.left + Slack;
                const bool sameRow =
                    rows_[j].kind == row.kind && rows_[j].y == row.y && rows_[j].cy == row.cy;
                clear = !between || sameRow;
            }
            if (clear) {
                best = static_cast<int>(i);
            }
        }
        return best;
    }

    // The nearest label above the control that shares some of its width: a caption or a column's
    // heading. With `direct`, only one with no other control between them.
    int Above(std::size_t index, bool direct) const
    {
        const Box box = BoxOf(rows_[index]);
        int best = -1;
        for (std::size_t i = 0; i < count_; ++i) {
            const Box label = BoxOf(rows_[i]);
            if (!IsLabel(rows_[i].kind) || label.bottom > box.top + Slack ||
                HorizontalOverlap(label, box) <= 0) {
                continue;
            }
            if (best >= 0) {
                const Box current = BoxOf(rows_[static_cast<std::size_t>(best)]);
                if (label.bottom < current.bottom ||
                    (label.bottom == current.bottom &&
                     HorizontalOverlap(label, box) <= HorizontalOverlap(current, box))) {
                    continue;
                }
            }
            best = static_cast<int>(i);
        }
        if (best >= 0 && direct) {
            const Box label = BoxOf(rows_[static_cast<std::size_t>(best)]);
            for (std::size_t j = 0; j < count_; ++j) {
                const Box other = BoxOf(rows_[j]);
                if (j != index && !IsLabel(rows_[j].kind) && HorizontalOverlap(other, box) > 0 &&
                    other.top >= label.bottom - Slack && other.bottom <= box.top + Slack) {
                    return -1;
                }
            }
        }
        return best;
    }

private:
    const ControlSpec* rows_;
    std::size_t count_;
};

// A label's text as a name: without blanks around it, a trailing colon or "&" marks.
QString NameOf(QString name)
{
    name = name.remove(QLatin1Char('&')).trimmed();
    if (name.endsWith(QLatin1Char(':'))) {
        name.chop(1);
    }
    return name.trimmed();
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
        case ControlKind::RightLabel: rect.setLeft(rect.left() - extra); break;
        case ControlKind::CentredLabel:
        case ControlKind::Button:
        case ControlKind::DefaultButton:
            rect.setLeft(rect.left() - extra / 2);
            rect.setWidth(needed);
            break;
        default: rect.setWidth(needed); break;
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
            limit->Allow(qtext);
        }
        edit->setText(qtext);
        edit->setCursorPosition(0);  // show the start of a long text, as a freshly set edit box does
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(qtext);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        if (label->text() != qtext) {
            label->setText(qtext);
            NameControls();  // the boxes it names are announced by its new text
        }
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
    rowWidgets_.clear();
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
                const Qt::Alignment horizontal = row.kind == ControlKind::LeftLabel      ? Qt::AlignLeft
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
                if (row.kind != ControlKind::Edit) {
                    edit->setReadOnly(true);
                    new ReadOnlyLook(edit);
                }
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
                new ReadOnlyLook(box);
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
                // The table gives the height of box and opened list together; the box is one line high.
                auto* list = new DropList(rect.height(), window);
                rect.setHeight(
                    std::max(MapDialogRect(units, 0, 0, 0, 12).height(), list->sizeHint().height()));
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
        rowWidgets_.push_back(widget);
    }
    NameControls();
    OnInitDialog();
}

void CPropertyPage::NameControls()
{
    // Screen readers announce a box by its accessible name. Each box is named by the label that
    // stands for it in the layout: the label on its line to its left, else the one above it (a
    // list's caption). A row label that several boxes of a grid share is joined by each box's
    // column heading ("Checksum, Latitude Only"). A label becomes the buddy of the first box it
    // names. A radio group with a caption right above it is described by it; each button is
    // named by its own text. Runs again whenever the program changes a label's text.
    const std::vector<QWidget*>& widgets = rowWidgets_;
    const auto textOf = [&](std::size_t row) {
        const auto* label = qobject_cast<const QLabel*>(widgets[row]);
        return label != nullptr ? NameOf(label->text()) : QString();
    };
    const LabelFinder finder(dialog_.controls, dialog_.count);
    std::vector<int> primary(dialog_.count, -1);
    std::map<int, int> uses;  // label row -> boxes it names as their row label
    for (std::size_t i = 0; i < dialog_.count; ++i) {
        if (IsBox(dialog_.controls[i].kind)) {
            const int left = finder.LeftOf(i);
            primary[i] = left >= 0 ? left : finder.Above(i, false);
            if (left >= 0) {
                ++uses[left];
            }
        }
    }
    QString caption;
    for (std::size_t i = 0; i < dialog_.count; ++i) {
        const ControlSpec& row = dialog_.controls[i];
        if (row.kind == ControlKind::RadioFirst ||
            (row.kind == ControlKind::Radio && (i == 0 || !IsRadio(dialog_.controls[i - 1].kind)))) {
            const int label = finder.Above(i, true);
            caption = label >= 0 ? textOf(static_cast<std::size_t>(label)) : QString();
        }
        if (IsRadio(row.kind)) {
            widgets[i]->setAccessibleDescription(caption);
            continue;
        }
        if (primary[i] < 0) {
            continue;
        }
        const auto labelRow = static_cast<std::size_t>(primary[i]);
        QString name = textOf(labelRow);
        if (uses[primary[i]] > 1) {
            const int column = finder.Above(i, false);
            const QString heading =
                column >= 0 && column != primary[i] ? textOf(static_cast<std::size_t>(column)) : QString();
            if (!name.isEmpty() && !heading.isEmpty()) {
                name += QStringLiteral(", ") + heading;
            }
        }
        widgets[i]->setAccessibleName(name);
        auto* label = qobject_cast<QLabel*>(widgets[labelRow]);
        if (label != nullptr && (label->buddy() == nullptr || label->buddy() == widgets[i])) {
            label->setBuddy(widgets[i]);
        } else if (row.kind == ControlKind::DropList) {
            // Qt names a list on Linux by its current item and leaves the label to the buddy
            // relation; a list whose label is another box's buddy gets it as its description.
            widgets[i]->setAccessibleDescription(name);
        }
    }
}

void CPropertyPage::FocusFirstControl()
{
    if (window_ == nullptr) {
        return;
    }
    for (QWidget* widget : tabOrder_) {
        if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isEnabled() &&
            widget->isVisibleTo(window_)) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

}  // namespace norvane

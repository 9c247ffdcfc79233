// The page base: its window made from its layout table, its life cycle, its controls and their handlers.
#include "platform/property_page.h"

#include "platform/accessible_names.h"
#include "platform/accessible_tree.h"
#include "platform/control_kinds.h"
#include "platform/text_room.h"
#include "platform/window_language.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

#include <utility>

namespace norvane {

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
        button->setText(WindowText(qtext));
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        const QString shown = WindowText(qtext);
        if (label->text() != shown) {
            label->setText(shown);
            NameControls(dialog_, rowWidgets_);  // the boxes it names are announced by its new text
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
        list->addItem(WindowText(QString::fromStdString(text)));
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
    InstallAccessibleInterfaces();
    controls_.clear();
    tabOrder_.clear();
    rowWidgets_.clear();
    auto* window = new QWidget(parent);
    window_ = window;
    window->setWindowTitle(WindowText(dialog_.caption));
    const DialogBaseUnits units = BaseUnitsOf(window->font());
    window->setFixedSize(MapDialogRect(units, 0, 0, dialog_.cx, dialog_.cy).size());

    QButtonGroup* group = nullptr;
    // Widgets are created in table order, which makes the Tab order the table order.
    for (std::size_t i = 0; i < dialog_.count; ++i) {
        const ControlSpec& row = dialog_.controls[i];
        QWidget* widget = CreateControl(row, units, window, group);
        if (row.id != IDC_STATIC) {
            controls_[row.id] = widget;
            Connect(row, widget);
        }
        if (!IsLabel(row.kind)) {
            tabOrder_.push_back(widget);
        }
        rowWidgets_.push_back(widget);
    }
    NameControls(dialog_, rowWidgets_);
    OnInitDialog();
    if (!WindowLanguage().isEmpty()) {
        // Translated texts are longer or shorter than the English ones the table was laid out
        // for; an English page keeps its table's layout exactly.
        WidenForTexts(window, dialog_, rowWidgets_, [this](std::size_t row) {
            std::vector<QString> texts;
            for (const std::string& text : TextsShownLater(dialog_.controls[row].id)) {
                texts.push_back(WindowText(QString::fromStdString(text)));
            }
            return texts;
        });
    }
}

std::vector<std::string> CPropertyPage::TextsShownLater(int) const
{
    return {};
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

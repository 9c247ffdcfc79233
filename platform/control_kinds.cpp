// The widgets behind the control kinds of a dialog template, made and placed by CreateControl.
#include "platform/control_kinds.h"

#include "platform/window_language.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>

#include <algorithm>

namespace norvane {
namespace {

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

LengthLimit::LengthLimit(QLineEdit* edit, int limit)
    : QValidator(edit), limit_(limit), previous_(edit->text())
{
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { previous_ = text; });
}

QValidator::State LengthLimit::validate(QString& input, int& cursor) const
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

LengthLimit* LimitOf(QLineEdit* edit)
{
    return dynamic_cast<LengthLimit*>(const_cast<QValidator*>(edit->validator()));
}

QWidget* CreateControl(const ControlSpec& row, const DialogBaseUnits& units, QWidget* page,
                       QButtonGroup*& group)
{
    const QString text = WindowText(row.text);  // null for "no text"
    QRect rect = MapDialogRect(units, row.x, row.y, row.cx, row.cy);
    QWidget* widget = nullptr;
    switch (row.kind) {
        case ControlKind::LeftLabel:
        case ControlKind::CentredLabel:
        case ControlKind::RightLabel: {
            auto* label = new QLabel(text, page);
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
            auto* edit = new QLineEdit(page);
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
        case ControlKind::ReadOnlyMultiLineEdit:
        case ControlKind::MultiLineEdit: {
            auto* box = new QPlainTextEdit(page);
            if (row.kind == ControlKind::ReadOnlyMultiLineEdit) {
                box->setReadOnly(true);
                box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
                new ReadOnlyLook(box);
            }
            box->setLineWrapMode(QPlainTextEdit::NoWrap);
            box->setTabChangesFocus(true);  // Tab walks on through the page, as from any box
            widget = box;
            break;
        }
        case ControlKind::Button:
        case ControlKind::DefaultButton: {
            auto* button = new QPushButton(text, page);
            button->setDefault(row.kind == ControlKind::DefaultButton);
            widget = button;
            break;
        }
        case ControlKind::DropList: {
            // The table gives the height of box and opened list together; the box is one line high.
            auto* list = new DropList(rect.height(), page);
            rect.setHeight(std::max(MapDialogRect(units, 0, 0, 0, 12).height(), list->sizeHint().height()));
            widget = list;
            break;
        }
        case ControlKind::RadioFirst:
        case ControlKind::Radio: {
            auto* radio = new QRadioButton(text, page);
            if (row.kind == ControlKind::RadioFirst || group == nullptr) {
                group = new QButtonGroup(page);
                group->setExclusive(true);
            }
            group->addButton(radio);
            widget = radio;
            break;
        }
    }
    // A translated page makes room for its texts once they are all in place (text_room.h).
    if ((IsLabel(row.kind) || IsRadio(row.kind) || row.kind == ControlKind::Button ||
         row.kind == ControlKind::DefaultButton) &&
        WindowLanguage().isEmpty()) {
        GrowToFit(widget, rect, row.kind);
    }
    widget->setGeometry(rect);
    return widget;
}

}  // namespace norvane

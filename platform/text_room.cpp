// Room for translated texts: the width a control's text needs and the page stretched to give it.

#include "platform/text_room.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <map>

namespace norvane {

int NeededTextWidth(QWidget* control, const std::vector<QString>& otherTexts)
{
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        const QComboBox::SizeAdjustPolicy policy = list->sizeAdjustPolicy();
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        const int width = list->sizeHint().width();
        list->setSizeAdjustPolicy(policy);
        return width;
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        int width = label->sizeHint().width();
        if (!otherTexts.empty()) {
            const QString shown = label->text();
            for (const QString& text : otherTexts) {
                label->setText(text);
                width = std::max(width, label->sizeHint().width());
            }
            label->setText(shown);
        }
        return width;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return button->sizeHint().width();
    }
    return 0;
}

void WidenForTexts(QWidget* page, const DialogTemplate& dialog, const std::vector<QWidget*>& widgets,
                   const std::function<std::vector<QString>(std::size_t row)>& otherTexts)
{
    // Where the page stretches (a pixel column) and by how much; controls sharing a column share
    // its stretch.
    std::map<int, int> stretch;
    for (std::size_t row = 0; row < widgets.size() && row < dialog.count; ++row) {
        QWidget* control = widgets[row];
        const ControlKind kind = dialog.controls[row].kind;
        const int needed = NeededTextWidth(control, otherTexts(row));
        const QRect place = control->geometry();
        if (needed <= place.width()) continue;
        const bool centred = kind == ControlKind::CentredLabel || kind == ControlKind::Button ||
                             kind == ControlKind::DefaultButton;
        const int column = centred ? place.left() + place.width() / 2 : place.left() + place.width() - 1;
        int& extra = stretch[column];
        extra = std::max(extra, needed - place.width());
    }
    if (stretch.empty()) return;
    // The stretch before pixel x: what everything at or right of x moves by.
    const auto shift = [&](int x) {
        int moved = 0;
        for (const auto& [column, extra] : stretch) {
            if (column < x) moved += extra;
        }
        return moved;
    };
    for (QWidget* control : widgets) {
        const QRect place = control->geometry();
        const int left = place.left() + shift(place.left());
        const int right = place.left() + place.width() + shift(place.left() + place.width());
        control->setGeometry(left, place.top(), right - left, place.height());
    }
    const QSize size = page->size();
    page->setFixedSize(size.width() + shift(size.width()), size.height());
}

}  // namespace norvane

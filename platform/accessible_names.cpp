// Accessible names of a page's controls, from where its labels stand in the layout and what they say.
#include "platform/accessible_names.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <map>

namespace norvane {
namespace {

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

}  // namespace

QString NameOf(QString name)
{
    name = name.remove(QLatin1Char('&')).trimmed();
    if (name.endsWith(QLatin1Char(':'))) {
        name.chop(1);
    }
    return name.trimmed();
}

void NameControls(const DialogTemplate& dialog, const std::vector<QWidget*>& widgets)
{
    const auto textOf = [&](std::size_t row) {
        const auto* label = qobject_cast<const QLabel*>(widgets[row]);
        return label != nullptr ? NameOf(label->text()) : QString();
    };
    const LabelFinder finder(dialog.controls, dialog.count);
    std::vector<int> primary(dialog.count, -1);
    std::map<int, int> uses;  // label row -> boxes it names as their row label
    for (std::size_t i = 0; i < dialog.count; ++i) {
        if (IsBox(dialog.controls[i].kind)) {
            const int left = finder.LeftOf(i);
            primary[i] = left >= 0 ? left : finder.Above(i, false);
            if (left >= 0) {
                ++uses[left];
            }
        }
    }
    QString caption;
    for (std::size_t i = 0; i < dialog.count; ++i) {
        const ControlSpec& row = dialog.controls[i];
        if (row.kind == ControlKind::RadioFirst ||
            (row.kind == ControlKind::Radio && (i == 0 || !IsRadio(dialog.controls[i - 1].kind)))) {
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

}  // namespace norvane

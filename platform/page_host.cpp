// The place of a page in the sheet's frame: the page at its laid-out size, scrolled when the frame is
// smaller.
#include "platform/page_host.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace norvane {

PageHost::PageHost(QWidget* parent)
    : QWidget(parent),
      vertical_(new QScrollBar(Qt::Vertical, this)),
      horizontal_(new QScrollBar(Qt::Horizontal, this))
{
    for (QScrollBar* bar : {vertical_, horizontal_}) {
        bar->setFocusPolicy(Qt::NoFocus);  // the Tab walk stays the page's
        bar->hide();
        connect(bar, &QScrollBar::valueChanged, this, [this] { Place(); });
    }
    focusWatch_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Reveal(now); });
}

PageHost::~PageHost()
{
    // Destroying the page moves the focus away while this object is half gone: stop watching first.
    disconnect(focusWatch_);
}

void PageHost::SetPage(QWidget* page)
{
    page_ = page;
    Layout();
}

void PageHost::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Layout();
}

void PageHost::wheelEvent(QWheelEvent* event)
{
    QScrollBar* bar = vertical_->isVisible() ? vertical_ : horizontal_->isVisible() ? horizontal_ : nullptr;
    if (bar == nullptr) {
        QWidget::wheelEvent(event);
        return;
    }
    QApplication::sendEvent(bar, event);
}

void PageHost::Layout()
{
    if (page_ == nullptr) {
        return;
    }
    const QSize need = page_->size();
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // A bar for one direction takes room from the other: decide both together.
    bool scrollDown = need.height() > height();
    bool scrollAcross = need.width() > width() - (scrollDown ? extent : 0);
    scrollDown = need.height() > height() - (scrollAcross ? extent : 0);
    scrollAcross = need.width() > width() - (scrollDown ? extent : 0);
    const QSize shown(width() - (scrollDown ? extent : 0), height() - (scrollAcross ? extent : 0));

    vertical_->setGeometry(shown.width(), 0, extent, shown.height());
    vertical_->setRange(0, std::max(0, need.height() - shown.height()));
    vertical_->setPageStep(std::max(1, shown.height()));
    vertical_->setSingleStep(std::max(1, fontMetrics().height()));
    vertical_->setVisible(scrollDown);
    horizontal_->setGeometry(0, shown.height(), shown.width(), extent);
    horizontal_->setRange(0, std::max(0, need.width() - shown.width()));
    horizontal_->setPageStep(std::max(1, shown.width()));
    horizontal_->setSingleStep(std::max(1, fontMetrics().averageCharWidth() * 2));
    horizontal_->setVisible(scrollAcross);
    vertical_->raise();
    horizontal_->raise();
    Place();
}

void PageHost::Place()
{
    if (page_ != nullptr) {
        page_->move(-horizontal_->value(), -vertical_->value());
    }
}

void PageHost::Reveal(QWidget* focused)
{
    if (page_ == nullptr || focused == nullptr || !page_->isAncestorOf(focused)) {
        return;
    }
    const QRect control(focused->mapTo(page_, QPoint(0, 0)), focused->size());
    const int shownWidth = width() - (vertical_->isVisible() ? vertical_->width() : 0);
    const int shownHeight = height() - (horizontal_->isVisible() ? horizontal_->height() : 0);
    // Scroll as little as brings the whole control (or its start, when it is larger) into view.
    const auto into = [](QScrollBar* bar, int start, int length, int shown) {
        int value = bar->value();
        if (start + length > value + shown) value = start + length - shown;
        if (start < value) value = start;
        bar->setValue(value);
    };
    into(vertical_, control.top(), control.height(), shownHeight);
    into(horizontal_, control.left(), control.width(), shownWidth);
}

}  // namespace norvane

// The place of a page in the sheet's frame: the page at its laid-out size, scrolled when the frame is
// smaller.
#include "platform/page_host.h"

#include <QApplication>
#include <QScrollBar>

namespace norvane {

PageHost::PageHost(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);  // the sheet's frame around the pages is the only one
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidgetResizable(false);  // a page keeps its laid-out size
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) {
        bar->setFocusPolicy(Qt::NoFocus);  // the Tab walk stays the page's
    }
    // QScrollArea follows the focus only when Tab moves it; a click, a mnemonic or the program
    // (a page shown puts the focus in its first control) must bring the control into view too.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (widget() != nullptr && now != nullptr && widget()->isAncestorOf(now)) {
            ensureWidgetVisible(now, 0, 0);  // as little as brings it (or its start) into view
        }
    });
}

PageHost::~PageHost()
{
    // Destroying the page moves the focus away while this object is half gone: stop watching first.
    disconnect(focusWatch_);
}

void PageHost::SetPage(QWidget* page)
{
    setWidget(page);
}

}  // namespace norvane

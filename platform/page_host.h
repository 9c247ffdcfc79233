// The place of a page in the sheet's frame: the page at its laid-out size, scrolled when the frame is
// smaller.
#pragma once

#include <QScrollArea>

namespace norvane {

// Holds one page window at its own (fixed) size, at the top left corner. Where the frame leaves
// it less room than the page needs (a small screen, a large scale factor), scroll bars appear and
// the page scrolls; the control that takes the focus, by any means, is brought into view.
class PageHost : public QScrollArea {
public:
    explicit PageHost(QWidget* parent = nullptr);
    ~PageHost() override;

    // The page window, made a child of this holder (null until the page is first shown).
    void SetPage(QWidget* page);

private:
    QMetaObject::Connection focusWatch_;
};

}  // namespace norvane

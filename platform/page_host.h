// The place of a page in the sheet's frame: the page at its laid-out size, scrolled when the frame is
// smaller.
#pragma once

#include <QPointer>
#include <QWidget>

class QScrollBar;

namespace norvane {

// Holds one page window at its own (fixed) size. Where the frame leaves it less room than the
// page needs (a small screen, a large scale factor), scroll bars appear and the page scrolls:
// the control that takes the focus is brought into view, the mouse wheel scrolls. With room
// enough it is a plain holder and the page stands at its top left corner.
class PageHost : public QWidget {
public:
    explicit PageHost(QWidget* parent = nullptr);
    ~PageHost() override;

    // The page window, a child of this holder (null until the page is first shown).
    void SetPage(QWidget* page);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Layout();
    void Place();
    void Reveal(QWidget* focused);

    QPointer<QWidget> page_;
    QScrollBar* vertical_;
    QScrollBar* horizontal_;
    QMetaObject::Connection focusWatch_;
};

}  // namespace norvane

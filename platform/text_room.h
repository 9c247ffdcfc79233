#pragma once

// Room for translated texts: a page made from its dialog template widens where a caption, a
// button's text or a list's widest item needs more room than its table row gives.

#include "platform/dialog_template.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace norvane {

// The width `control` needs to show its text whole: a label's, button's or radio button's text
// (also each of `otherTexts`, texts the program may give it later), a drop-down list's widest
// item. 0 for boxes, whose texts scroll.
int NeededTextWidth(QWidget* control, const std::vector<QString>& otherTexts = {});

// Widens `page` (made from `dialog`, its controls `widgets` by table row) so that every control
// gets at least NeededTextWidth: where a control needs `extra` pixels, the page is stretched by
// that much at one place inside the control (its right edge for left- and right-aligned texts,
// its middle for centred ones), and everything to the right moves on. The stretch keeps the
// order of everything on the page, so controls that did not overlap still do not.
// `otherTexts(row)` gives the later texts of a row's control.
void WidenForTexts(QWidget* page, const DialogTemplate& dialog, const std::vector<QWidget*>& widgets,
                   const std::function<std::vector<QString>(std::size_t row)>& otherTexts);

}  // namespace norvane

// How screen readers announce a page's controls: names, descriptions and buddies from the layout.
#pragma once

#include "platform/dialog_template.h"

#include <QString>

#include <vector>

class QWidget;

namespace norvane {

// A label's text as a name: without blanks around it, a trailing colon or "&" marks.
QString NameOf(QString name);

// Names the controls of `dialog`, whose rows became `rowWidgets` (one widget a row, labels
// included, in table order). Screen readers announce a box by its accessible name. Each box is
// named by the label that stands for it in the layout: the label on its line to its left, else
// the one above it (a list's caption). A row label that several boxes of a grid share is joined
// by each box's column heading ("Checksum, Latitude Only"). A label becomes the buddy of the
// first box it names. A radio group with a caption right above it is described by it; each
// button is named by its own text. Run it again whenever the program changes a label's text.
void NameControls(const DialogTemplate& dialog, const std::vector<QWidget*>& rowWidgets);

}  // namespace norvane

// The accessibility tree beyond Qt's own: lists named by their captions, no controls kept out of sight.
#pragma once

class QWidget;

namespace norvane {

// Installs, once per process, the accessibility interfaces that differ from Qt's:
// - a drop-down list is named by its accessible name (its caption), its current item being its
//   value; Qt names a list on Linux by its current item;
// - a page or a sheet window leaves out of its children each control the program hid
//   (QWidget::hide) and each it keeps out with SetAccessibleHidden (the hidden OK and Help
//   buttons, the unused inputs of a page).
void InstallAccessibleInterfaces();

// Keeps `control` out of the accessibility tree while `hidden`, whether or not it is drawn: an
// empty answer row that the chosen tool does not use, say. Screen readers hear of the change.
void SetAccessibleHidden(QWidget* control, bool hidden);

}  // namespace norvane

#pragma once

// The context menu of a read-only box that may show a point: copy its text, copy the point as a
// geo: URI, open it in OpenStreetMap.

#include <functional>
#include <memory>
#include <string>

class QMenu;
class QPoint;
class QWidget;

namespace norvane {

// What a box's text offers: both empty when the text is no point.
struct PointLinkTexts {
    std::string geoUri;  // "geo:47.20833333,-122.5"
    std::string mapUrl;  // the OpenStreetMap address of the point
};

// Turns a box's text (a single line) into its links; the pages supply the reading of points.
using PointLinker = std::function<PointLinkTexts(const std::string& text)>;

// The menu for `box` (a read-only QLineEdit or QPlainTextEdit) at `at`, in the box's
// coordinates (its viewport's for the box of several lines): "Copy", "Copy as geo: URI", "Open in
// OpenStreetMap", then "Select All". The text it works on is the selection, else the box's whole text (a line
// edit) or the line at `at` (a box of several lines). The two point items are disabled when `linker` finds no
// point there. Copies go to the clipboard; the address goes to OpenUrl (platform/url_opener.h).
std::unique_ptr<QMenu> MakePointMenu(QWidget* box, const QPoint& at, const PointLinker& linker);

// Gives every read-only edit box among `window`'s children this menu in place of its own.
void InstallPointMenus(QWidget* window, PointLinker linker);

}  // namespace norvane

#pragma once

// Dialog templates: a page's controls as a constant table, one row a control, in the order of
// the Tab key. Positions are dialog units (DLU); they become pixels through the dialog base
// units of the dialog font, so a layout keeps its proportions under any font and size:
// x pixels = x DLU * baseX / 4, y pixels = y DLU * baseY / 8.

#include <cstddef>

class QFont;
class QRect;

namespace norvane {

// The number of a control that nothing looks up (static texts).
inline constexpr int IDC_STATIC = -1;

enum class ControlKind {
    LeftLabel,              // static text, left-aligned
    CentredLabel,           // static text, centred in its box
    RightLabel,             // static text, right-aligned
    Edit,                   // edit box, one line, scrolls horizontally
    ReadOnlyEdit,           // read-only edit box: selectable and copyable, not editable
    CentredReadOnlyEdit,    // read-only edit box with centred text
    ReadOnlyMultiLineEdit,  // read-only box of several lines, unwrapped, scrolling: selectable, copyable
    MultiLineEdit,          // edit box of several lines, unwrapped, scrolling (Enter is the sheet's)
    Button,                 // push button
    DefaultButton,          // the page's default push button (drawn as default)
    DropList,               // drop-down list, not editable, not sorted; cy is the opened list's height
    RadioFirst,             // automatic radio button that starts a new group
    Radio,                  // automatic radio button in the group of the RadioFirst above it
};

// Static texts: they name the boxes beside or below them and take no keyboard focus.
constexpr bool IsLabel(ControlKind kind)
{
    return kind == ControlKind::LeftLabel || kind == ControlKind::CentredLabel ||
           kind == ControlKind::RightLabel;
}

constexpr bool IsRadio(ControlKind kind)
{
    return kind == ControlKind::RadioFirst || kind == ControlKind::Radio;
}

// The controls a user types into or reads a value from: edit boxes of every kind and lists.
constexpr bool IsBox(ControlKind kind)
{
    return kind == ControlKind::Edit || kind == ControlKind::ReadOnlyEdit ||
           kind == ControlKind::CentredReadOnlyEdit || kind == ControlKind::ReadOnlyMultiLineEdit ||
           kind == ControlKind::MultiLineEdit || kind == ControlKind::DropList;
}

// One control: number, kind, text (caption of labels and buttons; nullptr for "no text"),
// position and size in dialog units.
struct ControlSpec {
    int id;
    ControlKind kind;
    const char* text;
    int x, y, cx, cy;
};

// One dialog: caption (the tab caption of a page), size in dialog units, controls.
struct DialogTemplate {
    const char* caption;
    int cx, cy;
    const ControlSpec* controls;
    std::size_t count;
};

template <std::size_t N>
constexpr DialogTemplate MakeDialogTemplate(const char* caption, int cx, int cy,
                                            const ControlSpec (&controls)[N])
{
    return DialogTemplate{caption, cx, cy, controls, N};
}

// Pixels per 4 horizontal and per 8 vertical dialog units.
struct DialogBaseUnits {
    int x;
    int y;
};

// The base units of a font as the classic dialog manager computes them: x is the average
// width of the 52 letters A-Z a-z (rounded), y the font's line height. Never below 1.
DialogBaseUnits BaseUnitsOf(const QFont& font);

// A rectangle in dialog units mapped to pixels with rounding.
QRect MapDialogRect(const DialogBaseUnits& units, int x, int y, int cx, int cy);

}  // namespace norvane

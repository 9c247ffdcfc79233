#pragma once

// The protocol every page of the main sheet shares. A page records itself as the active page
// whenever it is shown, and the sheet's OK action (Enter) runs the OnOK of that page only: the
// active page runs OnOK and refuses the apply request, so the sheet stays open; every other page
// accepts it and does nothing. Every read-only box of a page offers the point menu.

#include "platform/property_page.h"

class QWidget;

namespace norvane {

// Where the pages keep the window of the page shown last. The program's application object
// implements it; pages find it through the running application and do nothing without one.
class ActivePageRecord {
public:
    // The window of the page activated last; null before the first activation.
    virtual void SetActivePageHandle(const QWidget* handle) = 0;
    virtual const QWidget* GetActivePageHandle() const = 0;

protected:
    ~ActivePageRecord() = default;
};

class CNorvanePage : public CPropertyPage {
public:
    // Also registers the calculations' texts with the window's translation (pages/calc_texts.h).
    explicit CNorvanePage(const DialogTemplate& dialog);

    // The framework's first filling of the controls, then every read-only box gets the point
    // menu (platform/point_menu.h): copy, copy as geo: URI, open in OpenStreetMap. Returns true.
    bool OnInitDialog() override;

    // The framework's activation (fields into controls from the second showing on), then this
    // page's window becomes the active page record. Returns true.
    bool OnSetActive() override;

    // The active page runs its OnOK and refuses (false); any other page accepts (true).
    bool OnApply() override;
};

}  // namespace norvane

#pragma once

// The protocol every page of the main sheet shares. A page records itself as the application's
// active page whenever it is shown, and the sheet's OK action (Enter) runs the OnOK of that page
// only: the active page runs OnOK and refuses the apply request, so the sheet stays open; every
// other page accepts it and does nothing.
//
// Every page of the program derives from CNorvanePage, and the program's application object is
// a CNorvaneApp (shell/norvane_app.h), which holds the active page record.

#include "platform/property_page.h"

namespace norvane {

class CNorvanePage : public CPropertyPage {
public:
    using CPropertyPage::CPropertyPage;

    // The framework's activation (fields into controls from the second showing on), then this
    // page's window becomes the active page record. Returns true.
    bool OnSetActive() override;

    // The active page runs its OnOK and refuses (false); any other page accepts (true).
    bool OnApply() override;
};

}  // namespace norvane

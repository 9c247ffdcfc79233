#pragma once

// CMainSheet: the program's only window, the tabbed sheet of the pages with its Exit button.

#include "platform/property_sheet.h"

#include <QIcon>

#include <string>

namespace norvane {

// The program's only window: the tabbed sheet of the pages with one button, "Exit" (the sheet's
// Cancel), at the right end of the button row; there is no OK button, and Enter runs the active
// page's OK action.
// It fits the screen and stays at most 900 pixels wide: its tab strip and pages scroll where
// there is less room (CPropertySheet::FitScreen).
class CMainSheet : public CPropertySheet {
public:
    CMainSheet(const std::string& caption, QWidget* parent = nullptr, int selectPage = 0);

    // The program's icon, then the framework's layout.
    bool OnInitDialog() override;
};

// The program's icon (16 x 16 and 32 x 32), from the resources linked into the shell.
QIcon LoadProgramIcon();

}  // namespace norvane

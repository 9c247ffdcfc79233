#pragma once

// CNorvaneApp: the application, which builds the main sheet with its pages and runs it.

#include "pages/page_protocol.h"
#include "platform/win_app.h"

class QWidget;

namespace norvane {

// The caption of the main sheet: the product word, a blank and the version (NorvaneVersion in
// the generated norvane_release.h). It does not follow the application name.
inline constexpr const char* ProductWord = "Norvane";

// The settings store's organisation level.
inline constexpr const char* RegistryKey = "tallowmere";

// The application: start-up builds the main sheet with its pages and runs it; it also keeps the
// pages' active page record.
class CNorvaneApp : public CWinApp, public ActivePageRecord {
public:
    // Refuses a command line with anything Qt did not take (exit code 2); otherwise names the
    // store, builds the sheet and the pages in tab order, runs the sheet modally, destroys pages
    // and sheet, and returns false so that the program ends.
    bool InitInstance() override;
    int ExitInstance() override { return exitCode_; }

    void SetActivePageHandle(const QWidget* handle) override { activePage_ = handle; }
    const QWidget* GetActivePageHandle() const override { return activePage_; }

private:
    const QWidget* activePage_ = nullptr;
    int exitCode_ = 0;
};

}  // namespace norvane

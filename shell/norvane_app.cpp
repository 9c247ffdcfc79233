// CNorvaneApp: the application, which builds the main sheet with its pages and runs it.

#include "shell/norvane_app.h"

#include "pages/checksum_dlg.h"
#include "pages/coord_convert_dlg.h"
#include "pages/datum_dlg.h"
#include "pages/distance_dlg.h"
#include "pages/find_dlg.h"
#include "pages/formula_dlg.h"
#include "pages/geometry_dlg.h"
#include "pages/national_grid_dlg.h"
#include "pages/number_dlg.h"
#include "pages/projection_dlg.h"
#include "pages/save_points.h"
#include "platform/window_language.h"
#include "shell/command_line.h"
#include "shell/main_sheet.h"

#include "norvane_release.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace norvane {

bool CNorvaneApp::InitInstance()
{
    constexpr int ExitUsage = 2;
    exitCode_ = 0;
    // Before any window is made (widgets take their texts when they are made), and before a usage
    // error is told.
    SetWindowLanguage(ChosenLanguage(RequestedLanguage(QCoreApplication::arguments())));
    if (!CheckRemainingArguments(QCoreApplication::arguments())) {
        exitCode_ = ExitUsage;
        return false;
    }
    // Desktops match the window to the installed desktop file and icon by this name (the
    // Wayland app id; on X11 the desktop file's StartupWMClass names the window class).
    QGuiApplication::setDesktopFileName(QString::fromUtf8(NorvaneAppId));
    SetRegistryKey(RegistryKey);

    auto title = std::make_unique<std::string>(std::string(ProductWord) + " " + NorvaneVersion);
    auto sheet = std::make_unique<CMainSheet>(*title, nullptr, 0);

    // The pages in tab order, left to right.
    std::vector<std::unique_ptr<CPropertyPage>> pages;
    pages.push_back(std::make_unique<CCoordConvertDlg>());
    pages.push_back(std::make_unique<CDistanceDlg>());
    pages.push_back(std::make_unique<CProjectionDlg>());
    pages.push_back(std::make_unique<CDatumDialog>());
    pages.push_back(std::make_unique<CNumberDlg>());
    pages.push_back(std::make_unique<CChecksumDlg>());
    pages.push_back(std::make_unique<CFormulaDlg>());
    pages.push_back(std::make_unique<CGeometryDlg>());
    pages.push_back(std::make_unique<CNationalGridDlg>());
    // Find stays last: it gathers what the tools before it take.
    auto find = std::make_unique<CFindDlg>();
    CFindDlg* findPage = find.get();
    pages.push_back(std::move(find));
    for (const auto& page : pages) {
        sheet->AddPage(page.get());
    }
    findPage->SetToFormula([sheetPtr = sheet.get()](const std::string& templateText) {
        ShowInFormulaPage(*sheetPtr, templateText);
    });

    m_pMainWnd = sheet.get();
    sheet->DoModal();    // which button closed it does not matter
    FinishPointSaves();  // a GPX file still being written is finished, or its failure told
    m_pMainWnd = nullptr;

    while (!pages.empty()) {
        pages.pop_back();  // reverse order of construction
    }
    sheet.reset();
    title.reset();
    return false;
}

}  // namespace norvane

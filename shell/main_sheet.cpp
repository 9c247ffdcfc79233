// CMainSheet: the program's only window, the tabbed sheet of the pages with its Exit button.

#include "shell/main_sheet.h"

#include "platform/window_language.h"

#include <QIcon>
#include <QSize>
#include <QString>

namespace norvane {
namespace {

// The widest the window grows to show its tab captions whole; beyond it (and beyond the screen's
// width) the tab strip scrolls, as it does for the ten tabs, which need about 984 px.
constexpr int MaxWindowWidth = 900;

}  // namespace

QIcon LoadProgramIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64}) {
        icon.addFile(QStringLiteral(":/norvane/norvane-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

CMainSheet::CMainSheet(const std::string& caption, QWidget* parent, int selectPage)
    : CPropertySheet(caption, parent, selectPage)
{
    FitScreen(MaxWindowWidth);
    SetCancelOnly(QT_TRANSLATE_NOOP("Norvane", "Exit"));
}

bool CMainSheet::OnInitDialog()
{
    const QIcon icon = LoadProgramIcon();
    SetIcon(icon, true);
    SetIcon(icon, false);
    return CPropertySheet::OnInitDialog();
}

}  // namespace norvane

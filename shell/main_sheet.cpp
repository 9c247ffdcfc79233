// CMainSheet: the program's only window, the tabbed sheet of the pages with its Exit button.

#include "shell/main_sheet.h"

#include "platform/window_language.h"

#include <QPushButton>
#include <QWidget>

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
}

bool CMainSheet::OnInitDialog()
{
    m_hIcon = LoadProgramIcon();
    SetIcon(m_hIcon, true);
    SetIcon(m_hIcon, false);

    const bool result = CPropertySheet::OnInitDialog();

    if (QWidget* ok = GetDlgItem(IDOK)) {
        ok->hide();  // still enabled: the OK action stays on Enter
    }
    QWidget* help = GetDlgItem(IDHELP);
    QWidget* cancel = GetDlgItem(IDCANCEL);
    if (help != nullptr && cancel != nullptr) {
        const QRect place = help->geometry();
        help->hide();
        help->setEnabled(false);
        cancel->setGeometry(place);
        static_cast<QPushButton*>(cancel)->setText(WindowText(QT_TRANSLATE_NOOP("Norvane", "Exit")));
        cancel->update();
    }
    return result;
}

}  // namespace norvane

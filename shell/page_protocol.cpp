#include "shell/page_protocol.h"

#include "shell/norvane_app.h"

namespace norvane {
namespace {

CNorvaneApp* TheApp()
{
    // The program's only application object is a CNorvaneApp (see the header).
    return static_cast<CNorvaneApp*>(AfxGetApp());
}

}  // namespace

bool CNorvanePage::OnSetActive()
{
    const bool result = CPropertyPage::OnSetActive();
    if (CNorvaneApp* app = TheApp()) {
        app->SetActivePageHandle(GetSafeHwnd());
    }
    return result;
}

bool CNorvanePage::OnApply()
{
    CNorvaneApp* app = TheApp();
    if (app != nullptr && app->GetActivePageHandle() == GetSafeHwnd()) {
        OnOK();
        return false;
    }
    return true;
}

}  // namespace norvane

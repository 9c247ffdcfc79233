#include "pages/page_protocol.h"

#include "platform/win_app.h"

namespace norvane {
namespace {

ActivePageRecord* TheRecord()
{
    // A checked cast: an application that keeps no record (a test's bare CWinApp) gives null.
    return dynamic_cast<ActivePageRecord*>(AfxGetApp());
}

}  // namespace

bool CNorvanePage::OnSetActive()
{
    const bool result = CPropertyPage::OnSetActive();
    if (ActivePageRecord* record = TheRecord()) {
        record->SetActivePageHandle(GetSafeHwnd());
    }
    return result;
}

bool CNorvanePage::OnApply()
{
    ActivePageRecord* record = TheRecord();
    if (record != nullptr && record->GetActivePageHandle() == GetSafeHwnd()) {
        OnOK();
        return false;
    }
    return true;
}

}  // namespace norvane

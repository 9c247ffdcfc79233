// The protocol every page of the main sheet shares: the active page record and its OK action.

#include "pages/page_protocol.h"

#include "calc/point_links.h"
#include "pages/calc_texts.h"
#include "platform/point_menu.h"
#include "platform/win_app.h"

namespace norvane {
namespace {

ActivePageRecord* TheRecord()
{
    // A checked cast: an application that keeps no record (a test's bare CWinApp) gives null.
    return dynamic_cast<ActivePageRecord*>(AfxGetApp());
}

}  // namespace

CNorvanePage::CNorvanePage(const DialogTemplate& dialog) : CPropertyPage(dialog) {}

bool CNorvanePage::OnInitDialog()
{
    const bool result = CPropertyPage::OnInitDialog();
    InstallPointMenus(Widget(), [](const std::string& text) {
        const PointLinks links = PointLinksOf(text);
        return PointLinkTexts{links.geoUri, links.mapUrl};
    });
    return result;
}

bool CNorvanePage::OnSetActive()
{
    const bool result = CPropertyPage::OnSetActive();
    if (ActivePageRecord* record = TheRecord()) {
        record->SetActivePageHandle(Widget());
    }
    return result;
}

bool CNorvanePage::OnApply()
{
    ActivePageRecord* record = TheRecord();
    if (record != nullptr && record->GetActivePageHandle() == Widget()) {
        OnOK();
        return false;
    }
    return true;
}

}  // namespace norvane

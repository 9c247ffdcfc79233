#include "page_harness.h"

namespace norvane::testing {
namespace {

const ControlSpec OtherControls[] = {
    {1001, ControlKind::Edit, nullptr, 7, 7, 100, 12},
};
const DialogTemplate OtherDialog = MakeDialogTemplate(899, "Other", 200, 60, OtherControls);

}  // namespace

OtherPage::OtherPage() : CNorvanePage(OtherDialog) {}

}  // namespace norvane::testing

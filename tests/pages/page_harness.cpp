#include "page_harness.h"

#include "shell/norvane_app.h"

#include <gtest/gtest.h>

namespace norvane::testing {
namespace {

// The pages keep their settings under the program's key, as they do after start-up.
class ProgramStore : public ::testing::Environment {
public:
    void SetUp() override { AfxGetApp()->SetRegistryKey(RegistryKey); }
};
::testing::Environment* const programStore = ::testing::AddGlobalTestEnvironment(new ProgramStore);

const ControlSpec OtherControls[] = {
    {1001, ControlKind::Edit, nullptr, 7, 7, 100, 12},
};
const DialogTemplate OtherDialog = MakeDialogTemplate("Other", 200, 60, OtherControls);

}  // namespace

OtherPage::OtherPage() : CNorvanePage(OtherDialog) {}

}  // namespace norvane::testing

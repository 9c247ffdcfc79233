// norvane-cli formula's own option: --ok.
#include "cli/formula_options.h"

#include <memory>

namespace norvane {

OwnOptionsReader FormulaOptions(const CommandRow&, CLI::App& command)
{
    const auto okOnly = std::make_shared<bool>(false);
    command.add_flag("--ok", *okOnly,
                     "write only the candidates that succeeded; the exit status is then 0 when at least one "
                     "did");
    return [okOnly](RequestSettings& settings, std::vector<std::string>&) {
        settings.formulaOkOnly = *okOnly;
        return ContinueWithRequests;
    };
}

}  // namespace norvane

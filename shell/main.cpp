// main: the window program's entry point, the one application object and its start-up.

#include "platform/win_app.h"
#include "shell/command_line.h"
#include "shell/norvane_app.h"

#include <optional>

// The one application object, alive from program load to exit.
static norvane::CNorvaneApp theApp;

int main(int argc, char** argv)
{
    // Before the window system is touched: --help and --version need no display.
    if (const std::optional<int> exitCode = norvane::AnswerInformationOptions(argc, argv)) {
        return *exitCode;
    }
    return norvane::AfxWinMain(argc, argv);
}

#include "platform/win_app.h"
#include "shell/norvane_app.h"

// The one application object, alive from program load to exit.
static norvane::CNorvaneApp theApp;

int main(int argc, char** argv)
{
    return norvane::AfxWinMain(argc, argv);
}

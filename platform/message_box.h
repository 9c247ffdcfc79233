#pragma once

// The message presenter: every message the program shows, a modal box unless tests replace it.

#include <functional>
#include <string>

class QWidget;

namespace norvane {

// Every message the program shows goes through one presenter: by default a modal warning box
// with one OK button; tests put their own in place so that nothing ever blocks on a box.
// The presenter gets the owner window (may be null), the title and the text.
using MessagePresenter =
    std::function<void(QWidget* owner, const std::string& title, const std::string& text)>;

// Installs `presenter` (an empty one restores the real box) and returns the one it replaces.
MessagePresenter SetMessagePresenter(MessagePresenter presenter);

// Shows `text`, already in the window's language, in a modal warning box with one OK button, titled with the
// application name (AfxGetApp()->AppName()), owned by the active window; returns once it is dismissed. The
// box stays within about two thirds of the screen: a text too long for that is shown shortened in the middle,
// "…" standing for the characters left out (a presenter always gets the whole text).
void ShowMessageBox(const std::string& text);

}  // namespace norvane

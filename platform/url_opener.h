#pragma once

// Addresses handed to the desktop (the browser, a map program) go through one opener that tests
// replace, so no test ever starts a browser.

#include <functional>
#include <string>

namespace norvane {

// Gets the address to open; returns whether the desktop took it.
using UrlOpener = std::function<bool(const std::string& url)>;

// Installs `opener` (an empty one restores the desktop's) and returns the one it replaces.
UrlOpener SetUrlOpener(UrlOpener opener);

// Hands `url` to the current opener: by default QDesktopServices::openUrl, which starts the
// user's program for it and returns at once. Returns whether it was taken.
bool OpenUrl(const std::string& url);

}  // namespace norvane

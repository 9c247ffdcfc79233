#pragma once

// Helpers of the platform tests: a private config folder per test, and a message presenter that
// records instead of showing.

#include "platform/message_box.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>
#include <vector>

namespace norvane::testing {

// Points $XDG_CONFIG_HOME at a fresh temporary folder for the lifetime of the object.
class ScopedConfigHome {
public:
    ScopedConfigHome() : previous_(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
    }
    ~ScopedConfigHome() { qputenv("XDG_CONFIG_HOME", previous_); }
    std::string Path() const { return dir_.path().toStdString(); }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
};

struct ShownMessage {
    std::string title;
    std::string text;
};

// Records every message shown while it lives.
class MessageRecorder {
public:
    MessageRecorder()
    {
        previous_ = SetMessagePresenter([this](QWidget*, const std::string& title, const std::string& text) {
            shown.push_back({title, text});
        });
    }
    ~MessageRecorder() { SetMessagePresenter(previous_); }
    std::vector<ShownMessage> shown;

private:
    MessagePresenter previous_;
};

}  // namespace norvane::testing

#pragma once

// What every widget test needs: its own settings folder, and a message presenter that records
// instead of showing, so that no test touches the user's files or waits on a modal box.

#include "platform/message_box.h"
#include "platform/settings_saver.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace norvane::testing {

// Points $XDG_CONFIG_HOME at a fresh temporary folder while it lives.
class ScopedConfigHome {
public:
    ScopedConfigHome() : previous_(qgetenv("XDG_CONFIG_HOME")) { Use(dir_.path().toUtf8()); }
    ~ScopedConfigHome()
    {
        // Saves still on their way must not land in (and re-create) the folder about to go.
        SettingsSaver::Instance().Flush(std::chrono::seconds(30));
        qputenv("XDG_CONFIG_HOME", previous_);
    }
    ScopedConfigHome(const ScopedConfigHome&) = delete;
    ScopedConfigHome& operator=(const ScopedConfigHome&) = delete;

    // Points $XDG_CONFIG_HOME elsewhere (e.g. at a file, to make the store unwritable).
    void Use(const QByteArray& path) { qputenv("XDG_CONFIG_HOME", path); }
    // The temporary folder.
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
    // `during` runs while a message is "open" (before the presenter returns).
    explicit MessageRecorder(std::function<void()> during = {})
    {
        previous_ = SetMessagePresenter(
            [this, during = std::move(during)](QWidget*, const std::string& title, const std::string& text) {
                shown.push_back({title, text});
                if (during) {
                    during();
                }
            });
    }
    ~MessageRecorder() { SetMessagePresenter(previous_); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    std::vector<ShownMessage> shown;

private:
    MessagePresenter previous_;
};

}  // namespace norvane::testing

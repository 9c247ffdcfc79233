// CWinApp: the application base, one object per program, and AfxWinMain's start-up.

#include "platform/win_app.h"

#include "platform/settings_saver.h"
#include "platform/settings_store.h"

#include <QApplication>
#include <QFileInfo>
#include <QString>

#include <optional>
#include <variant>

namespace norvane {
namespace {

CWinApp* currentApp = nullptr;

constexpr std::chrono::milliseconds ExitFlushTimeout{2000};

}  // namespace

CWinApp::CWinApp()
{
    currentApp = this;
}

CWinApp::~CWinApp()
{
    if (currentApp == this) {
        currentApp = nullptr;
    }
}

bool CWinApp::InitInstance()
{
    return false;
}

int CWinApp::ExitInstance()
{
    return 0;
}

void CWinApp::SetRegistryKey(const std::string& organisation)
{
    registryKey_ = organisation;
}

std::string CWinApp::ProfilePath() const
{
    if (registryKey_.empty() || appName_.empty()) {
        return std::string();
    }
    return SettingsFilePath(registryKey_, appName_);
}

std::string CWinApp::GetProfileString(const std::string& section, const std::string& entry,
                                      const std::string& defaultValue) const
{
    const std::string path = ProfilePath();
    if (path.empty()) {
        return defaultValue;
    }
    if (const std::optional<SettingsValue> pending =
            SettingsSaver::Instance().Pending(path, section, entry)) {
        const auto* text = std::get_if<std::string>(&*pending);
        return text != nullptr ? *text : defaultValue;
    }
    return SettingsStore(path).ReadString(section, entry).value_or(defaultValue);
}

std::int32_t CWinApp::GetProfileInt(const std::string& section, const std::string& entry,
                                    std::int32_t defaultValue) const
{
    const std::string path = ProfilePath();
    if (path.empty()) {
        return defaultValue;
    }
    if (const std::optional<SettingsValue> pending =
            SettingsSaver::Instance().Pending(path, section, entry)) {
        const auto* number = std::get_if<std::int32_t>(&*pending);
        return number != nullptr ? *number : defaultValue;
    }
    const std::optional<std::uint32_t> bits = SettingsStore(path).ReadInt(section, entry);
    if (!bits) {
        return defaultValue;
    }
    // The store keeps the integer's 32 bits; the value written was signed.
    return *bits <= 0x7FFFFFFFu ? static_cast<std::int32_t>(*bits)
                                : -static_cast<std::int32_t>(~*bits) - 1;
}

bool CWinApp::WriteProfileString(const std::string& section, const std::string& entry,
                                 const std::string& value)
{
    return WriteProfileEntries(section, {{entry, value}});
}

bool CWinApp::WriteProfileInt(const std::string& section, const std::string& entry, std::int32_t value)
{
    return WriteProfileEntries(section, {{entry, value}});
}

bool CWinApp::WriteProfileEntries(const std::string& section, const std::vector<ProfileEntry>& entries)
{
    const std::string path = ProfilePath();
    if (path.empty()) {
        return false;
    }
    std::vector<SettingsEntry> write;
    write.reserve(entries.size());
    for (const ProfileEntry& e : entries) {
        write.push_back(SettingsEntry{section, e.entry, e.value});
    }
    SettingsSaver::Instance().Save(path, write);
    return true;
}

bool CWinApp::FlushProfile(std::chrono::milliseconds timeout) const
{
    return SettingsSaver::Instance().Flush(timeout);
}

void CWinApp::SetAppNameFromProgramPath(const std::string& programPath)
{
    std::string name = programPath;
    const std::size_t slash = name.find_last_of('/');
    if (slash != std::string::npos) {
        name.erase(0, slash + 1);
    }
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) {
        name.erase(dot);
    }
    if (name.empty() && QCoreApplication::instance() != nullptr) {
        name = QCoreApplication::applicationName().toStdString();
    }
    appName_ = name;
}

CWinApp* AfxGetApp()
{
    return currentApp;
}

int AfxWinMain(int argc, char** argv)
{
    QApplication application(argc, argv);
    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        return 1;
    }
    app->SetAppNameFromProgramPath(argc > 0 && argv[0] != nullptr ? argv[0] : "");
    const int result = app->InitInstance() ? QApplication::exec() : app->ExitInstance();
    // The last Go's save may still be on its way; a lock held elsewhere for good costs the
    // closing program this long at most, and that save.
    app->FlushProfile(ExitFlushTimeout);
    return result;
}

}  // namespace norvane

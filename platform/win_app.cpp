#include "platform/win_app.h"

#include "platform/settings_store.h"

#include <QApplication>
#include <QFileInfo>
#include <QString>

namespace norvane {
namespace {

CWinApp* currentApp = nullptr;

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
    return SettingsStore(ProfilePath()).ReadString(section, entry).value_or(defaultValue);
}

bool CWinApp::WriteProfileString(const std::string& section, const std::string& entry, const std::string& value)
{
    return SettingsStore(ProfilePath()).WriteString(section, entry, value);
}

std::uint32_t CWinApp::GetProfileInt(const std::string& section, const std::string& entry,
                                     std::int32_t defaultValue) const
{
    return SettingsStore(ProfilePath())
        .ReadInt(section, entry)
        .value_or(static_cast<std::uint32_t>(defaultValue));
}

bool CWinApp::WriteProfileInt(const std::string& section, const std::string& entry, std::int32_t value)
{
    return SettingsStore(ProfilePath()).WriteInt(section, entry, value);
}

bool CWinApp::WriteProfileEntries(const std::string& section, const std::vector<ProfileEntry>& entries)
{
    std::vector<SettingsEntry> write;
    write.reserve(entries.size());
    for (const ProfileEntry& e : entries) {
        write.push_back(SettingsEntry{section, e.entry, e.value});
    }
    return SettingsStore(ProfilePath()).Write(write);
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
    if (app->InitInstance()) {
        return QApplication::exec();
    }
    return app->ExitInstance();
}

}  // namespace norvane

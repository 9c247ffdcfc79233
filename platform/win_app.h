#pragma once

// The application base: one object per program, constructed before start-up, reached from
// anywhere through AfxGetApp(). AfxWinMain() creates the Qt application, settles the
// application name and calls InitInstance().

#include "platform/settings_store.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace norvane {

class CPropertySheet;

// One entry of WriteProfileEntries: its name and its text or integer.
struct ProfileEntry {
    std::string entry;
    SettingsValue value;
};

class CWinApp {
public:
    CWinApp();  // becomes the current application
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Start-up; the program ends when it returns false (the default).
    virtual bool InitInstance();

    // The process exit code once InitInstance has returned false (0 unless overridden).
    virtual int ExitInstance();

    // Names the organisation level of the settings store; until then reads give the defaults
    // and writes fail.
    void SetRegistryKey(const std::string& organisation);

    // The four profile operations on section/entry of the store. Reads come from the file, or
    // from a save still on its way there, and give `defaultValue` for anything missing,
    // unreadable or of the other kind. Writes hand the entries to the store's background writer
    // (platform/settings_saver.h) and return at once, true unless there is no store (no
    // organisation named, no home); the file holds them a moment later.
    std::string GetProfileString(const std::string& section, const std::string& entry,
                                 const std::string& defaultValue) const;
    bool WriteProfileString(const std::string& section, const std::string& entry, const std::string& value);
    std::int32_t GetProfileInt(const std::string& section, const std::string& entry,
                               std::int32_t defaultValue) const;
    bool WriteProfileInt(const std::string& section, const std::string& entry, std::int32_t value);

    // Writes several entries of `section` as one unit, under one lock: another running copy that
    // saves the same section at the same moment never leaves its entries mixed with these. A
    // page's SaveSettings writes all its entries this way.
    //   app->WriteProfileEntries("Distance", {{"Point1", point1_}, {"Units", units_}});
    bool WriteProfileEntries(const std::string& section, const std::vector<ProfileEntry>& entries);

    // Waits until every write so far is in the file, at most `timeout`; false when one is still
    // waiting for a lock held elsewhere. The program calls it once its window has closed.
    bool FlushProfile(std::chrono::milliseconds timeout) const;

    // The application name: the program file's base name without folder and extension, as
    // started ("norvane"); the title of every message box and the store's file name.
    const std::string& AppName() const { return appName_; }
    void SetAppNameFromProgramPath(const std::string& programPath);

    // The store file in use ("" before SetRegistryKey); follows $XDG_CONFIG_HOME at each call.
    std::string ProfilePath() const;

    CPropertySheet* m_pMainWnd = nullptr;  // the main window while it runs (not owned)

private:
    std::string appName_;
    std::string registryKey_;
};

// The current application object (null when none exists).
CWinApp* AfxGetApp();

// The program's entry: Qt application, application name from argv[0], InitInstance. Returns
// the process exit code: ExitInstance's when InitInstance returns false.
int AfxWinMain(int argc, char** argv);

}  // namespace norvane

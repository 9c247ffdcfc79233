// The search path of Norvane's PROJ contexts.
#include "national/grid_folders.h"

#include <proj.h>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace norvane {
namespace {

bool IsFolder(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

void AddFolder(std::vector<std::string>& folders, const std::filesystem::path& path)
{
    if (path.empty() || !IsFolder(path)) return;
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    const std::string text = (error ? path : canonical).string();
    for (const std::string& folder : folders) {
        if (folder == text) return;
    }
    folders.push_back(text);
}

void AddColonList(std::vector<std::string>& folders, const char* list)
{
    if (list == nullptr) return;
    const std::string text = list;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = text.find(':', begin);
        if (end == std::string::npos) end = text.size();
        AddFolder(folders, text.substr(begin, end - begin));
        begin = end + 1;
    }
}

}  // namespace

std::vector<std::string> NorvaneGridFolders()
{
    std::vector<std::string> folders;
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) AddFolder(folders, exe.parent_path().parent_path() / "share/norvane/proj");
#ifdef NORVANE_BUILD_PROJ_DIR
    AddFolder(folders, NORVANE_BUILD_PROJ_DIR);
#endif
#ifdef NORVANE_INSTALL_PROJ_DIR
    AddFolder(folders, NORVANE_INSTALL_PROJ_DIR);
#endif
    return folders;
}

std::vector<std::string> ProjSearchPaths()
{
    std::vector<std::string> folders = NorvaneGridFolders();
    // PROJ_DATA replaces PROJ's defaults as it does for PROJ itself (PROJ_LIB before 9.1).
    const char* data = std::getenv("PROJ_DATA");
    if (data == nullptr) data = std::getenv("PROJ_LIB");
    if (data != nullptr)
        AddColonList(folders, data);
    else
        AddColonList(folders, proj_info().searchpath);
    return folders;
}

}  // namespace norvane

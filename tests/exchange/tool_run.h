#pragma once

// Running the independent tools the exchange tests compare against (xmllint, gpsbabel,
// python3) on files in a private temporary folder.

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace norvane::testing {

// A temporary folder of the test's own, removed with everything in it when it goes.
class TempFolder {
public:
    TempFolder()
    {
        char pattern[] = "/tmp/norvane_exchange_XXXXXX";
        const char* made = ::mkdtemp(pattern);
        path_ = made != nullptr ? made : "";
    }
    ~TempFolder()
    {
        if (!path_.empty()) std::system(("rm -rf '" + path_ + "'").c_str());
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a shell command with its standard output and error into `output`; returns its exit status
// (-1 when it did not exit normally).
inline int RunTool(const std::string& command, const std::string& output)
{
    const int status = std::system((command + " >'" + output + "' 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace norvane::testing

#pragma once

#include <string>
#include <vector>

namespace norvane::testing {

// What a finished run of norvane-cli left behind.
struct RunResult {
    int exitCode = -1;  // -1 when the process did not exit normally
    std::string out;
    std::string err;
};

// Runs norvane-cli with `args`, feeding `input` on standard input (then closing it), and
// collects both outputs. `environment` entries ("NAME=value") are added to the test's own.
RunResult RunCli(const std::vector<std::string>& args, const std::string& input = "",
                 const std::vector<std::string>& environment = {});

// Whether this system can open a pseudo-terminal (some containers cannot).
bool PseudoTerminalsAvailable();

// A norvane-cli kept running, for talking to it one line at a time.
class InteractiveCli {
public:
    // stdoutOnTerminal: the child's standard output is a pseudo-terminal instead of a pipe.
    InteractiveCli(const std::vector<std::string>& args, bool stdoutOnTerminal);
    ~InteractiveCli();
    InteractiveCli(const InteractiveCli&) = delete;
    InteractiveCli& operator=(const InteractiveCli&) = delete;

    void Write(const std::string& text);
    // Returns the next output line (without "\n"), or "<timeout>" after `millis` of silence.
    std::string ReadLine(int millis);
    // Closes standard input and returns the exit code.
    int Finish();

private:
    int pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string pending_;
};

}  // namespace norvane::testing

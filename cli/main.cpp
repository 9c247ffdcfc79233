// norvane-cli: the page calculations for scripts and batches. Operands are requests;
// without operands standard input is read, one request per line. Every request is answered
// in input order, a failed one in place, so output lines stay aligned with input lines.

#include "cli/command_line.h"
#include "cli/command_table.h"
#include "cli/exchange_run.h"
#include "cli/gpx_input.h"
#include "cli/line_reader.h"
#include "cli/output_buffer.h"
#include "cli/parallel_answers.h"
#include "cli/requests.h"
#include "norvane_release.h"

#include <CLI/CLI.hpp>

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>

#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace norvane {
namespace {

// A file opened for --input, closed when it goes.
struct FileDescriptor {
    FileDescriptor() = default;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd >= 0) ::close(fd);
    }
    int fd = -1;
};

// Where the requests come from when there are no operands.
struct Input {
    int fd = 0;
    std::string name = "standard input";
};

void FlushOutput(void* out)
{
    static_cast<OutputBuffer*>(out)->Flush();
}

// Before the reader may wait for input, everything read so far is answered and written.
void DrainAndFlush(void* answers)
{
    static_cast<ParallelAnswers*>(answers)->DrainAndFlush();
}

// Threads besides the main one for batch answering: one per further processor this process may
// run on (taskset and container limits count), at most three.
unsigned Workers()
{
    unsigned processors = std::thread::hardware_concurrency();
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        processors = static_cast<unsigned>(CPU_COUNT(&allowed));
    }
    if (processors <= 1) return 0;
    return processors - 1 < 3 ? processors - 1 : 3;
}

// Tells a person at a terminal what to type; scripts never see it.
void Greet(const std::string& greeting, int fd)
{
    if (!::isatty(fd) || !::isatty(2)) return;
    std::fprintf(stderr, "Type %s per line and press Enter; Ctrl+D ends.\n", greeting.c_str());
}

int RunRequests(const CommandRequests& requests, const Input& input, LineReader& reader)
{
    const RequestSettings& settings = requests.settings;
    const std::vector<std::string>& operands = requests.operands;
    OutputBuffer out(1);
    RequestWriter writer(settings, out);
    const bool terminal = ::isatty(1) != 0;
    writer.SetBlankLineAfterBlocks(terminal);
    bool allSucceeded = true;

    if (!operands.empty()) {
        const std::size_t count = settings.fieldCount;
        for (std::size_t i = 0; i + count <= operands.size(); i += count) {
            allSucceeded = writer.Answer(&operands[i]) && allSucceeded;
        }
    } else if (unsigned workers = settings.tsv && !terminal ? Workers() : 0; workers > 0) {
        // A batch into a file or pipe: lines are answered in shares on all processors. With one
        // processor the plain loop below answers the same lines without queueing them.
        Greet(requests.row->greeting, input.fd);
        ParallelAnswers answers(settings, out, workers);
        reader.SetBeforeBlockingRead(DrainAndFlush, &answers);
        std::string line;
        while (reader.Next(line) && !out.Failed()) answers.Add(line, reader.TooLong());
        answers.Drain();
        allSucceeded = answers.AllSucceeded();
        if (reader.Failed()) {
            std::fprintf(stderr, "norvane-cli: cannot read %s\n", input.name.c_str());
            allSucceeded = false;
        }
    } else {
        Greet(requests.row->greeting, input.fd);
        reader.SetBeforeBlockingRead(FlushOutput, &out);
        std::string line;
        while (reader.Next(line)) {
            if (reader.TooLong()) {
                writer.AnswerTooLong();
                allSucceeded = false;
            } else {
                allSucceeded = writer.AnswerLine(line) && allSucceeded;
            }
            if (terminal) out.Flush();
            if (out.Failed()) break;
        }
        if (reader.Failed()) {
            std::fprintf(stderr, "norvane-cli: cannot read %s\n", input.name.c_str());
            allSucceeded = false;
        }
    }
    out.Flush();
    if (out.Failed()) {
        std::fprintf(stderr, "norvane-cli: cannot write standard output\n");
        return ExitFailedRequest;
    }
    return allSucceeded ? ExitOk : ExitFailedRequest;
}

int Main(int argc, char** argv)
{
    CLI::App app{
        "Norvane's coordinate calculations for scripts and batches.\n"
        "Each operand (or, without operands, each line of standard input) is one request.",
        "norvane-cli"};
    app.set_version_flag("--version", std::string("norvane-cli ") + NorvaneVersion);
    app.require_subcommand(1);
    app.footer(
        "Exit status: 0 all requests answered, 1 some request failed, 2 usage error.\n"
        "Run norvane-cli COMMAND --help for a command's options and an example.\n");
    const CommandLine commandLine(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Pointed at the help of the command given, where there is one.
        const std::vector<CLI::App*> given = app.get_subcommands();
        return UsageError(e.what(), given.empty()
                                        ? "see norvane-cli --help"
                                        : "see norvane-cli " + given.front()->get_name() + " --help");
    }

    CommandRequests requests;
    if (const int status = commandLine.Read(requests); status != ContinueWithRequests) return status;
    const std::string& inputPath = requests.inputPath;

    Input input;
    FileDescriptor file;
    if (!inputPath.empty()) {
        if (!requests.operands.empty()) {
            return UsageError("requests come either as operands or from --input, not both", "");
        }
        if (inputPath != "-") {
            file.fd = ::open(inputPath.c_str(), O_RDONLY | O_CLOEXEC);
            struct stat status;
            if (file.fd < 0) {
                return UsageError("--input: cannot open '" + inputPath + "': " + std::strerror(errno), "");
            }
            if (::fstat(file.fd, &status) == 0 && S_ISDIR(status.st_mode)) {
                return UsageError("--input: '" + inputPath + "' is a folder, not a file", "");
            }
            input.fd = file.fd;
            input.name = "'" + inputPath + "'";
        }
    }
    const bool readsGpx = requests.settings.readsGpx;
    LineReader reader(input.fd, nullptr, nullptr);
    const bool gpxInput = readsGpx && requests.operands.empty() && InputIsGpx(reader, input.fd);
    if (NeedsExchangeRun(requests.exchange, gpxInput)) {
        return RunExchange(requests.settings, requests.exchange, gpxInput, requests.operands, reader,
                           input.name);
    }
    return RunRequests(requests, input, reader);
}

}  // namespace
}  // namespace norvane

int main(int argc, char** argv)
{
    return norvane::Main(argc, argv);
}

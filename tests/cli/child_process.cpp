/*
 * Starts the command-line program in a child process and exchanges bytes with it over pipes, or
 * over a pseudo-terminal for its output. RunCli does a whole run in one call: fork, one poll loop
 * for all three streams, then waitpid. InteractiveCli keeps the child alive between calls: the
 * constructor forks, Write and ReadLine take turns, and Finish or the destructor reaps it. Both
 * set SIGPIPE to ignored for the whole test process, so a child that exits early shows up as a
 * failed write instead of killing the tests.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <stdexcept>

extern char** environ;

namespace norvane::testing {

namespace {

// Called in the forked child. It comes back from execv only on failure, and _exit then leaves
// without flushing the stdio buffers copied from the test process.
[[noreturn]] void ExecCli(const std::vector<std::string>& args, const std::vector<std::string>& environment)
{
    // putenv keeps the pointer instead of a copy, so the strings must stay alive until execv.
    for (const std::string& entry : environment) ::putenv(const_cast<char*>(entry.c_str()));
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(NORVANE_CLI_PATH));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(NORVANE_CLI_PATH, argv.data());
    ::_exit(127);
}

// A child ended by a signal gives -1, so a crash cannot pass for an expected status of 0, 1 or 2.
int ExitCodeOf(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

RunResult RunCli(const std::vector<std::string>& args, const std::string& input,
                 const std::vector<std::string>& environment)
{
    int in[2], out[2], err[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0) throw std::runtime_error("pipe");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        // A copy of in[1] left open here would keep the child from ever seeing the end of its own
        // input.
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) ::close(fd);
        ExecCli(args, environment);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    ::signal(SIGPIPE, SIG_IGN);

    // Feed and drain at the same time, so a long input never deadlocks on full pipes.
    RunResult result;
    std::size_t written = 0;
    int inFd = in[1];
    if (input.empty()) {
        ::close(inFd);
        inFd = -1;
    } else {
        ::fcntl(inFd, F_SETFL, O_NONBLOCK);
    }
    int outFd = out[0], errFd = err[0];
    char buffer[65536];
    while (outFd >= 0 || errFd >= 0) {
        // poll skips entries with a negative descriptor and clears their revents, so a closed
        // stream can keep its slot.
        pollfd fds[3] = {{inFd, POLLOUT, 0}, {outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
        if (::poll(fds, 3, -1) < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("poll");
        }
        if (inFd >= 0 && (fds[0].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t n = ::write(inFd, input.data() + written, input.size() - written);
            if (n > 0) written += static_cast<std::size_t>(n);
            // Any other error, such as EPIPE from a child that stopped reading, counts the rest as
            // written so that the pipe is closed below.
            if (n < 0 && errno != EAGAIN) written = input.size();
            if (written == input.size()) {
                ::close(inFd);
                inFd = -1;
            }
        }
        for (int i = 1; i <= 2; ++i) {
            int& fd = i == 1 ? outFd : errFd;
            if (fd >= 0 && (fds[i].revents & (POLLIN | POLLHUP | POLLERR))) {
                const ssize_t n = ::read(fd, buffer, sizeof buffer);
                if (n > 0) {
                    (i == 1 ? result.out : result.err).append(buffer, static_cast<std::size_t>(n));
                } else {
                    ::close(fd);
                    fd = -1;
                }
            }
        }
    }
    // The child may end both outputs before it has taken all the input.
    if (inFd >= 0) ::close(inFd);
    int status = 0;
    ::waitpid(pid, &status, 0);
    result.exitCode = ExitCodeOf(status);
    return result;
}

bool PseudoTerminalsAvailable()
{
    int master = -1;
    int slave = -1;
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return false;
    ::close(master);
    ::close(slave);
    return true;
}

// Standard error is not redirected, so the child's messages appear among the test's own.
InteractiveCli::InteractiveCli(const std::vector<std::string>& args, bool stdoutOnTerminal)
{
    int in[2];
    int out[2];
    if (::pipe(in) != 0) throw std::runtime_error("pipe");
    if (stdoutOnTerminal) {
        termios raw{};
        ::cfmakeraw(&raw);  // no echo, no "\r\n" translation: the test reads what was written
        if (::openpty(&out[0], &out[1], nullptr, &raw, nullptr) != 0) throw std::runtime_error("openpty");
    } else if (::pipe(out) != 0) {
        throw std::runtime_error("pipe");
    }
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        for (int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
        ExecCli(args, {});
    }
    ::close(in[0]);
    ::close(out[1]);
    in_ = in[1];
    out_ = out[0];
    ::signal(SIGPIPE, SIG_IGN);
}

InteractiveCli::~InteractiveCli()
{
    if (in_ >= 0) ::close(in_);
    if (out_ >= 0) ::close(out_);
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

void InteractiveCli::Write(const std::string& text)
{
    if (::write(in_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        throw std::runtime_error("write");
    }
}

// Bytes after the newline wait in pending_ for the next call. The timeout starts again with each
// chunk that arrives.
std::string InteractiveCli::ReadLine(int millis)
{
    for (;;) {
        const std::size_t newline = pending_.find('\n');
        if (newline != std::string::npos) {
            std::string line = pending_.substr(0, newline);
            pending_.erase(0, newline + 1);
            return line;
        }
        pollfd fd = {out_, POLLIN, 0};
        if (::poll(&fd, 1, millis) <= 0) return "<timeout>";
        char buffer[4096];
        const ssize_t n = ::read(out_, buffer, sizeof buffer);
        // On Linux a terminal whose other side has closed fails with EIO instead of returning 0;
        // both mean the end.
        if (n <= 0) return "<eof>";
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
}

int InteractiveCli::Finish()
{
    ::close(in_);
    in_ = -1;
    char buffer[4096];
    // Drained before waiting, because a child blocked on a full output would not exit.
    while (::read(out_, buffer, sizeof buffer) > 0) {}
    int status = 0;
    ::waitpid(pid_, &status, 0);
    // Keeps the destructor from killing a process that is already reaped.
    pid_ = -1;
    return ExitCodeOf(status);
}

}  // namespace norvane::testing

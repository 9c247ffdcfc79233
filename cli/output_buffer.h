#pragma once

// OutputBuffer: norvane-cli's answers gathered and written to a descriptor (or a string) in large writes.

#include <cstddef>
#include <string>
#include <string_view>

namespace norvane {

// A write buffer on a file descriptor: appends are memcpy, the descriptor is written only when
// the buffer fills or on Flush, so one output line costs no system call.
class OutputBuffer {
public:
    explicit OutputBuffer(int fd);
    // Collects into `sink` instead of writing a descriptor (a worker's share of a batch).
    explicit OutputBuffer(std::string* sink);
    ~OutputBuffer();
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    void Append(std::string_view text);
    void Append(char c);
    void AppendInt(long long value);

    // Writes everything buffered. After a failed write (closed pipe, full disk) every later
    // append is dropped and Failed() stays true.
    void Flush();
    bool Failed() const { return failed_; }

private:
    static constexpr std::size_t Capacity = 64 * 1024;
    int fd_;
    std::string* sink_ = nullptr;
    std::size_t used_ = 0;
    bool failed_ = false;
    char data_[Capacity];
};

}  // namespace norvane

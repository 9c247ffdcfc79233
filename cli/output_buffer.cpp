// OutputBuffer: norvane-cli's answers gathered and written to a descriptor (or a string) in large writes.

#include "cli/output_buffer.h"

#include <unistd.h>
#include <cerrno>
#include <charconv>
#include <cstring>

namespace norvane {

// Gathers appended bytes in a fixed array and passes them on in bulk, either to a file descriptor
// or to the end of a caller's string. Append calls Flush itself when the array is full, and a
// write error sets failed_, after which further text is dropped.
OutputBuffer::OutputBuffer(int fd) : fd_(fd) {}

OutputBuffer::OutputBuffer(std::string* sink) : fd_(-1), sink_(sink) {}

// A failure in this last flush can no longer be asked for, so call Flush and then Failed where the
// outcome matters. A sink string must still exist here.
OutputBuffer::~OutputBuffer()
{
    Flush();
}

void OutputBuffer::Append(std::string_view text)
{
    if (text.size() <= Capacity - used_ && !failed_) {  // the usual case: it fits
        if (!text.empty()) std::memcpy(data_ + used_, text.data(), text.size());
        used_ += text.size();
        return;
    }
    while (!text.empty() && !failed_) {
        if (used_ == Capacity) Flush();
        const std::size_t room = Capacity - used_;
        const std::size_t take = text.size() < room ? text.size() : room;
        std::memcpy(data_ + used_, text.data(), take);
        used_ += take;
        text.remove_prefix(take);
    }
}

void OutputBuffer::Append(char c)
{
    if (used_ == Capacity) Flush();
    if (!failed_) data_[used_++] = c;
}

void OutputBuffer::AppendInt(long long value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    Append(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

void OutputBuffer::Flush()
{
    if (sink_ != nullptr) {
        sink_->append(data_, used_);
        used_ = 0;
        return;
    }
    std::size_t done = 0;
    while (done < used_ && !failed_) {
        // May take fewer bytes than offered; done then moves on and the loop sends the rest.
        const ssize_t written = ::write(fd_, data_ + done, used_ - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            failed_ = true;
        } else {
            done += static_cast<std::size_t>(written);
        }
    }
    // Reset after a failure too, so used_ stays within Capacity.
    used_ = 0;
}

}  // namespace norvane

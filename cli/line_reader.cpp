// LineReader: norvane-cli's input read line by line through one fixed buffer.

#include "cli/line_reader.h"

#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace norvane {

LineReader::LineReader(int fd, void (*beforeBlockingRead)(void*), void* context)
    : fd_(fd), beforeBlockingRead_(beforeBlockingRead), context_(context)
{
}

bool LineReader::Refill()
{
    begin_ = end_ = 0;
    if (eof_) return false;
    if (beforeBlockingRead_ != nullptr) beforeBlockingRead_(context_);
    for (;;) {
        const ssize_t got = ::read(fd_, data_, Capacity);
        if (got > 0) {
            end_ = static_cast<std::size_t>(got);
            return true;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) failed_ = true;
        eof_ = true;
        return false;
    }
}

bool LineReader::ReadMore()
{
    if (eof_) return false;
    if (begin_ > 0) {
        std::memmove(data_, data_ + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    if (end_ == Capacity) return false;
    if (beforeBlockingRead_ != nullptr) beforeBlockingRead_(context_);
    for (;;) {
        const ssize_t got = ::read(fd_, data_ + end_, Capacity - end_);
        if (got > 0) {
            end_ += static_cast<std::size_t>(got);
            return true;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) failed_ = true;
        eof_ = true;
        return false;
    }
}

std::string_view LineReader::Peek()
{
    if (begin_ == end_) Refill();
    return std::string_view(data_ + begin_, end_ - begin_);
}

bool LineReader::Next(std::string& line)
{
    line.clear();
    tooLong_ = false;
    bool any = false;  // something of this line was seen, so it exists even without "\n"
    for (;;) {
        if (begin_ == end_ && !Refill()) {
            break;
        }
        any = true;
        const char* start = data_ + begin_;
        const std::size_t available = end_ - begin_;
        const void* newline = std::memchr(start, '\n', available);
        const std::size_t take = newline != nullptr
                                     ? static_cast<std::size_t>(static_cast<const char*>(newline) - start)
                                     : available;
        const std::size_t room = MaxLineLength - line.size();
        if (take > room) tooLong_ = true;
        line.append(start, take < room ? take : room);
        begin_ += take;
        if (newline != nullptr) {
            ++begin_;
            break;
        }
    }
    if (!any) return false;
    if (!tooLong_ && !line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

}  // namespace norvane

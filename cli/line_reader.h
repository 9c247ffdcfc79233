#pragma once

// LineReader: norvane-cli's input read line by line through one fixed buffer.

#include <cstddef>
#include <string>
#include <string_view>

namespace norvane {

// Reads a file descriptor line by line through one fixed buffer, so memory stays constant
// however long the input is.
class LineReader {
public:
    // A line longer than this is answered as too long instead of being held in memory.
    static constexpr std::size_t MaxLineLength = 1024 * 1024;

    // beforeBlockingRead runs whenever the buffer is empty and the next read may wait for more
    // input: the caller flushes its answers there, so a program that writes one line and waits
    // for the reply is never left waiting.
    LineReader(int fd, void (*beforeBlockingRead)(void*), void* context);
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Sets line to the next line without its "\n" (and without one "\r" before it). Returns
    // false at the end of the input. A last line without "\n" still counts.
    bool Next(std::string& line);

    // True when the line just returned was longer than MaxLineLength (line holds its start).
    bool TooLong() const { return tooLong_; }

    // True when reading failed with an error other than the end of the input.
    bool Failed() const { return failed_; }

    // Replaces the function run before a read that may wait (none: nullptr).
    void SetBeforeBlockingRead(void (*beforeBlockingRead)(void*), void* context)
    {
        beforeBlockingRead_ = beforeBlockingRead;
        context_ = context;
    }

    // The bytes read but not yet taken, reading more first when there are none (so a caller can
    // take the input as bytes); empty at the end.
    std::string_view Peek();
    // The bytes read but not yet taken, without reading.
    std::string_view Buffered() const { return std::string_view(data_ + begin_, end_ - begin_); }
    // Reads more after the bytes not yet taken, keeping them (so a caller can tell what the
    // input is before taking lines); false at the end of the input, when reading failed, or when
    // the buffer is full.
    bool ReadMore();
    // Takes `count` bytes of what Peek returned.
    void Skip(std::size_t count) { begin_ += count < end_ - begin_ ? count : end_ - begin_; }

private:
    bool Refill();

    static constexpr std::size_t Capacity = 64 * 1024;
    int fd_;
    void (*beforeBlockingRead_)(void*);
    void* context_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
    bool failed_ = false;
    bool tooLong_ = false;
    char data_[Capacity];
};

}  // namespace norvane

#pragma once

// What the fuzz targets share: a reader of the fuzzer's bytes, the field split of a request
// line, and a check that stops the run. Each target defines LLVMFuzzerTestOneInput; built with
// clang and -fsanitize=fuzzer it is a libFuzzer target, linked with replay_main.cpp it replays a
// corpus under the ordinary sanitizer build.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace norvane::fuzz {

// A failed check aborts: libFuzzer keeps the input as a crash, and the replay test fails.
[[noreturn]] inline void CheckFailed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, condition);
    std::abort();
}

// The fuzzer's bytes read front to back. Reading past the end gives zero bytes, so every input,
// however short, is a complete test case.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

    std::uint32_t Uint32()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(Byte()) << (8 * i);
        return value;
    }

    std::int32_t Int32()
    {
        const std::uint32_t bits = Uint32();
        std::int32_t value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // Eight bytes, little-endian, as the bits of a double: every double, NaNs and
    // subnormals included, is reachable.
    double Double()
    {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(Byte()) << (8 * i);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // What is left, as text.
    std::string Rest()
    {
        const std::size_t from = pos_ < size_ ? pos_ : size_;
        pos_ = size_;
        return std::string(reinterpret_cast<const char*>(data_) + from, size_ - from);
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

inline std::string Text(const std::uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Cuts `text` at TAB into `count` fields as the command line cuts a request line: the last
// field takes the rest, missing fields are empty.
inline void SplitFields(std::string_view text, std::string* fields, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t tab = i + 1 < count ? text.find('\t') : std::string_view::npos;
        fields[i] = std::string(text.substr(0, tab));
        text = tab == std::string_view::npos ? std::string_view() : text.substr(tab + 1);
    }
}

// A list index as a settings file or a script might hand one over: any int, read as a signed
// decimal; 0 when the text holds none.
inline int ReadIndex(std::string_view text)
{
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace norvane::fuzz

#define NORVANE_FUZZ_CHECK(condition) \
    ((condition) ? (void)0 : ::norvane::fuzz::CheckFailed(#condition, __FILE__, __LINE__))

// Waypoint codes and checksums on typed bytes: CodeToNumber's upper-casing, that a code read is
// its number's code, the read-back through NumberToCode, NumberToCode on any number, DigitSum and DigitalRoot
// against their plain definitions.

#include "codetools/digit_sum.h"
#include "codetools/waypoint_code.h"
#include "fuzz/fuzz_support.h"

#include <cstdint>
#include <cstring>
#include <string>

using namespace norvane;

namespace {

// Past this number the code's offset wraps around 2^32 and the code reads back as another one.
constexpr std::uint32_t LastRoundTrip = 4294967295u - CodeOffset;

void CheckCode(std::uint32_t n)
{
    const std::string code = NumberToCode(n);
    NORVANE_FUZZ_CHECK(code.compare(0, 2, "GC") == 0);
    for (std::size_t i = 2; i < code.size(); ++i) {
        NORVANE_FUZZ_CHECK(code[i] != '\0' && std::strchr(CodeAlphabet, code[i]) != nullptr);
    }
    if (n != 0 && n <= LastRoundTrip) {
        std::string typed = code;
        NORVANE_FUZZ_CHECK(CodeToNumber(typed) == n);
        NORVANE_FUZZ_CHECK(typed == code);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text = fuzz::Text(data, size);

    std::string typed = text;
    const std::uint32_t n = CodeToNumber(typed);
    NORVANE_FUZZ_CHECK(typed.size() == text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        NORVANE_FUZZ_CHECK(typed[i] == (c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c));
    }
    CheckCode(n);
    // A number read is in range, and a code read is that number's code (leading zeros and "GC"
    // aside): never a truncated or wrapped reading.
    if (n != 0) {
        NORVANE_FUZZ_CHECK(n <= LastRoundTrip);
        if (typed.find_first_not_of("0123456789") != std::string::npos) {
            std::string code = typed.compare(0, 2, "GC") == 0 ? typed.substr(2) : typed;
            code.erase(0, code.find_first_not_of('0'));
            NORVANE_FUZZ_CHECK(NumberToCode(n) == "GC" + code);
        }
    }
    // The same bytes as a number, so that every number is reachable.
    fuzz::Bytes in(data, size);
    CheckCode(in.Uint32());

    long long sum = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') sum += c - '0';
    }
    NORVANE_FUZZ_CHECK(DigitSum(text) == (sum > 2147483647 ? 2147483647 : sum));

    const std::int32_t value = fuzz::Bytes(data, size).Int32();
    const long long expectedRoot = (static_cast<long long>(value) - 1) % 9 + 1;
    NORVANE_FUZZ_CHECK(DigitalRoot(value) == expectedRoot);
    return 0;
}

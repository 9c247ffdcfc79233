#pragma once

// Per-byte character classes of every reader: plain ASCII comparisons, so bytes 128-255 and the
// process locale never change what a text is. IsSpace is the white space of the "C" locale.

namespace norvane::ascii {

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
constexpr bool IsUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}
constexpr bool IsLower(char c)
{
    return c >= 'a' && c <= 'z';
}
constexpr bool IsLetter(char c)
{
    return IsUpper(c) || IsLower(c);
}
constexpr char ToUpper(char c)
{
    return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char ToLower(char c)
{
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace norvane::ascii

// ParseFormulaAssignments: the values and ranges given for the letters A-Z of a formula.

#include "formula/formula_values.h"

#include "core/ascii.h"

#include <limits>

namespace norvane {

using namespace ascii;

namespace {

// A piece of the text for a message, cut short when long.
std::string Excerpt(std::string_view text, std::size_t begin, std::size_t end)
{
    constexpr std::size_t Longest = 24;
    if (end > text.size()) end = text.size();
    if (end - begin <= Longest) return std::string(text.substr(begin, end - begin));
    std::size_t cut = begin + Longest - 3;
    while (cut > begin && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(begin, cut - begin)) + "...";
}

class AssignmentReader {
public:
    AssignmentReader(std::string_view text, std::string& error) : text_(text), error_(error) {}

    bool Read(FormulaAssignments& out)
    {
        SkipSeparators();
        while (pos_ < text_.size()) {
            const std::size_t start = pos_;
            if (!IsLetter(text_[pos_])) return Unexpected("a letter");
            const char letter = ToUpper(text_[pos_++]);
            SkipBlanks();
            if (pos_ >= text_.size() || text_[pos_] != '=') {
                if (pos_ < text_.size() && IsLetter(text_[pos_])) {
                    return Fail("one letter per variable: " + Excerpt(text_, start, pos_ + 1) + "...");
                }
                return Fail(std::string("no '=' after ") + letter);
            }
            ++pos_;
            const std::size_t index = static_cast<std::size_t>(letter - 'A');
            if ((out.assigned & (1u << index)) != 0)
                return Fail(std::string(1, letter) + " is assigned twice");
            out.assigned |= 1u << index;
            std::vector<FormulaRange>& list = out.lists[index];
            list.clear();
            for (;;) {
                FormulaRange range;
                SkipBlanks();
                const std::size_t itemStart = pos_;
                if (!Number(letter, range.first)) return false;
                range.last = range.first;
                SkipBlanks();
                if (pos_ < text_.size() && text_[pos_] == '-') {
                    ++pos_;
                    SkipBlanks();
                    if (!Number(letter, range.last)) return false;
                    SkipBlanks();
                    if (pos_ < text_.size() && text_[pos_] == '/') {
                        ++pos_;
                        SkipBlanks();
                        if (!Number(letter, range.step)) return false;
                        if (range.step == 0) {
                            return Fail(std::string(1, letter) + "=" + Excerpt(text_, itemStart, pos_) +
                                        ": a step of 0");
                        }
                    }
                } else if (pos_ < text_.size() && text_[pos_] == '/') {
                    return Fail(std::string(1, letter) + "=" + Excerpt(text_, itemStart, pos_ + 1) +
                                "...: a step needs a range, as in 2-8/2");
                }
                list.push_back(range);
                // More values follow unless the next item is the next assignment.
                SkipSeparators();
                if (pos_ >= text_.size() || IsLetter(text_[pos_])) break;
                if (!IsDigit(text_[pos_])) return Unexpected("a value");
            }
        }
        return true;
    }

private:
    void SkipBlanks()
    {
        while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
    }

    void SkipSeparators()
    {
        while (pos_ < text_.size() && (IsSpace(text_[pos_]) || text_[pos_] == ',')) ++pos_;
    }

    bool Number(char letter, std::int64_t& value)
    {
        if (pos_ >= text_.size() || !IsDigit(text_[pos_])) {
            if (pos_ < text_.size() && text_[pos_] == '-') {
                return Fail(std::string(1, letter) + ": values are whole numbers from 0");
            }
            return Unexpected(std::string("a number for ") + letter);
        }
        const std::size_t start = pos_;
        std::uint64_t v = 0;
        bool tooLarge = false;
        constexpr auto Max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        for (; pos_ < text_.size() && IsDigit(text_[pos_]); ++pos_) {
            const auto digit = static_cast<std::uint64_t>(text_[pos_] - '0');
            if (v > (Max - digit) / 10) tooLarge = true;
            if (!tooLarge) v = v * 10 + digit;
        }
        if (tooLarge)
            return Fail(std::string(1, letter) + ": value too large: " + Excerpt(text_, start, pos_));
        value = static_cast<std::int64_t>(v);
        return true;
    }

    bool Unexpected(const std::string& expected)
    {
        if (pos_ >= text_.size()) return Fail("the values end where " + expected + " belongs");
        return Fail("expected " + expected + " at \"" + Excerpt(text_, pos_, text_.size()) + "\"");
    }

    bool Fail(const std::string& message)
    {
        error_ = "values: " + message;
        return false;
    }

    std::string_view text_;
    std::string& error_;
    std::size_t pos_ = 0;
};

}  // namespace

bool ParseFormulaAssignments(std::string_view text, FormulaAssignments& out, std::string& error)
{
    out = FormulaAssignments{};
    error.clear();
    return AssignmentReader(text, error).Read(out);
}

std::uint64_t FormulaValueCount(const std::vector<FormulaRange>& list)
{
    constexpr std::uint64_t Max = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t count = 0;
    for (const FormulaRange& range : list) {
        const std::uint64_t span = range.first <= range.last
                                       ? static_cast<std::uint64_t>(range.last - range.first)
                                       : static_cast<std::uint64_t>(range.first - range.last);
        const std::uint64_t values = span / static_cast<std::uint64_t>(range.step) + 1;
        count = count > Max - values ? Max : count + values;
    }
    return count;
}

std::vector<std::int64_t> FormulaValuesOf(const std::vector<FormulaRange>& list)
{
    std::vector<std::int64_t> values;
    for (const FormulaRange& range : list) {
        // Counted, not compared, so a range near 2^63 never steps past the largest value.
        const std::uint64_t span = range.first <= range.last
                                       ? static_cast<std::uint64_t>(range.last - range.first)
                                       : static_cast<std::uint64_t>(range.first - range.last);
        const std::uint64_t count = span / static_cast<std::uint64_t>(range.step) + 1;
        std::int64_t value = range.first;
        for (std::uint64_t k = 0; k < count; ++k) {
            values.push_back(value);
            if (k + 1 < count) value += range.first <= range.last ? range.step : -range.step;
        }
    }
    return values;
}

}  // namespace norvane

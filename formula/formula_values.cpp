// ParseFormulaAssignments: the values and ranges given for the letters A-Z of a formula.

#include "formula/formula_values.h"

#include "core/ascii.h"

#include <limits>
#include <utility>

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
    AssignmentReader(std::string_view text, Message& error) : text_(text), error_(error) {}

    bool Read(FormulaAssignments& out)
    {
        SkipSeparators();
        while (pos_ < text_.size()) {
            const std::size_t start = pos_;
            if (!IsLetter(text_[pos_])) return Unexpected(FixedMessage("a letter"));
            const char letter = ToUpper(text_[pos_++]);
            SkipBlanks();
            if (pos_ >= text_.size() || text_[pos_] != '=') {
                if (pos_ < text_.size() && IsLetter(text_[pos_])) {
                    return Fail(FormatMessage(MessageId::OneLetterPerVariable,
                                              {VerbatimMessage(Excerpt(text_, start, pos_ + 1) + "...")}));
                }
                return Fail(
                    FormatMessage(MessageId::NoEqualsAfter, {VerbatimMessage(std::string(1, letter))}));
            }
            ++pos_;
            const std::size_t index = static_cast<std::size_t>(letter - 'A');
            if ((out.assigned & (1u << index)) != 0)
                return Fail(
                    FormatMessage(MessageId::AssignedTwice, {VerbatimMessage(std::string(1, letter))}));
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
                            return Fail(FormatMessage(MessageId::StepOfZero,
                                                      {VerbatimMessage(std::string(1, letter) + "=" +
                                                                       Excerpt(text_, itemStart, pos_))}));
                        }
                    }
                } else if (pos_ < text_.size() && text_[pos_] == '/') {
                    return Fail(FormatMessage(MessageId::StepNeedsRange,
                                              {VerbatimMessage(std::string(1, letter) + "=" +
                                                               Excerpt(text_, itemStart, pos_ + 1))}));
                }
                list.push_back(range);
                // More values follow unless the next item is the next assignment.
                SkipSeparators();
                if (pos_ >= text_.size() || IsLetter(text_[pos_])) break;
                if (!IsDigit(text_[pos_])) return Unexpected(FixedMessage("a value"));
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
                return Fail(
                    FormatMessage(MessageId::ValuesAreWhole, {VerbatimMessage(std::string(1, letter))}));
            }
            return Unexpected(FormatMessage(MessageId::NumberFor, {VerbatimMessage(std::string(1, letter))}));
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
            return Fail(FormatMessage(
                MessageId::ValueTooLarge,
                {VerbatimMessage(std::string(1, letter)), VerbatimMessage(Excerpt(text_, start, pos_))}));
        value = static_cast<std::int64_t>(v);
        return true;
    }

    bool Unexpected(Message expected)
    {
        if (pos_ >= text_.size()) return Fail(FormatMessage(MessageId::ValuesEnd, {std::move(expected)}));
        return Fail(
            FormatMessage(MessageId::ExpectedAt,
                          {std::move(expected), VerbatimMessage(Excerpt(text_, pos_, text_.size()))}));
    }

    bool Fail(Message message)
    {
        error_ = FormatMessage(MessageId::Values, {std::move(message)});
        return false;
    }

    std::string_view text_;
    Message& error_;
    std::size_t pos_ = 0;
};

}  // namespace

bool ParseFormulaAssignments(std::string_view text, FormulaAssignments& out, Message& error)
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

// CompileFormula and SubstituteFormula: a formula template's groups compiled and filled with values.

#include "formula/formula_template.h"

#include "core/ascii.h"
#include "core/int_text.h"
#include "core/unicode_blanks.h"

#include <limits>
#include <utility>

namespace norvane {

using namespace ascii;

namespace {

using Kind = FormulaOp::Kind;

// Compiles a coordinate template once and fills it with values as often as needed. CompileFormula
// matches the brackets, picks out the hemisphere letters, and cuts the template into pieces:
// literal text, single variables and bracketed groups, whose arithmetic CompileGroup turns into
// postfix code. SubstituteFormula walks the pieces in order and has an Evaluator run each group's
// code on a stack of 64-bit integers. Compiled operators keep their place in the template, so an
// error can quote the formula as it was typed. Evaluation relies on the compiler for well-formed
// code and does not check the stack itself.
constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();
// The one value whose negation does not fit in 64 bits; negation and division test for it.
constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();

// Maps a letter of either case to 0..25, the index of its value and of its bit in the variable
// masks. The caller must have checked that c is a letter.
int LetterIndex(char c)
{
    return ToUpper(c) - 'A';
}

bool IsOpening(char c)
{
    return c == '(' || c == '[';
}

bool IsClosing(char c)
{
    return c == ')' || c == ']';
}

// The length in bytes of the blank that starts at text[i]: ASCII white space, or one of the
// Unicode blanks (core/unicode_blanks.h), which templates pasted from web pages carry where a
// blank was meant; 0 for none.
std::size_t BlankAt(std::string_view text, std::size_t i)
{
    // Callers may pass a position at or past the end: the loop that skips leading blanks in
    // CompileFormula stops here on an empty or blank text.
    if (i >= text.size()) return 0;
    if (IsSpace(text[i])) return 1;
    return UnicodeBlankAt(text, i);
}

// Whether a blank (BlankAt) ends just before text[i].
bool BlankBefore(std::string_view text, std::size_t i)
{
    if (i == 0) return false;
    if (IsSpace(text[i - 1])) return true;
    // The blank found must be exactly as long as the step back, or it would end before text[i]
    // instead of at it.
    return (i >= 2 && BlankAt(text, i - 2) == 2) || (i >= 3 && BlankAt(text, i - 3) == 3);
}

// Characters counted from 1 up to byte `pos`, as an editor counts them in a UTF-8 text.
std::string CharacterNumber(std::string_view text, std::size_t pos)
{
    std::int64_t count = 1;
    for (std::size_t i = 0; i < pos && i < text.size(); ++i) {
        // UTF-8 continuation bytes (10xxxxxx) are not counted. In "é(" the bracket is at byte 2:
        // the first byte raises the count to 2, the second leaves it, so the bracket is character
        // 2.
        count += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    }
    return IntText(count);
}

// A piece of the template for a message: long pieces are cut at a character boundary, so a
// message stays readable however long the group.
std::string Excerpt(std::string_view text, std::size_t begin, std::size_t end)
{
    constexpr std::size_t Longest = 40;
    if (end - begin <= Longest) return std::string(text.substr(begin, end - begin));
    // Leaves 37 bytes for the text, so that with the three dots the excerpt stays within 40. The
    // limit is in bytes, not characters.
    std::size_t cut = begin + Longest - 3;
    while (cut > begin && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(begin, cut - begin)) + "...";
}

// One character of the template for a message: a whole UTF-8 character, or the byte's value
// when it is a control byte or no valid character starts there.
std::string CharacterAt(std::string_view text, std::size_t pos, std::size_t end)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    // Bytes 0x80 to 0xC1 and from 0xF5 up cannot start a valid UTF-8 character, so they get length
    // 0 and are shown as a number.
    std::size_t length = lead < 0x80                   ? 1
                         : lead >= 0xC2 && lead < 0xE0 ? 2
                         : lead >= 0xE0 && lead < 0xF0 ? 3
                         : lead >= 0xF0 && lead < 0xF5 ? 4
                                                       : 0;
    // A character cut off by the end, or lacking a continuation byte, also falls back to length 0,
    // which ends the loop as well.
    for (std::size_t k = 1; k < length; ++k) {
        if (pos + k >= end || (static_cast<unsigned char>(text[pos + k]) & 0xC0) != 0x80) length = 0;
    }
    if (length == 0 || lead < 0x20 || lead == 0x7F) {
        static const char hex[] = "0123456789ABCDEF";
        return std::string("byte 0x") + hex[lead >> 4] + hex[lead & 15];
    }
    return "'" + std::string(text.substr(pos, length)) + "'";
}

// The operator starting at text[pos], with its length in bytes; 0 when none starts there.
// Besides the ASCII signs, the multiplication and division signs of the Latin-1 block.
std::size_t OperatorAt(std::string_view text, std::size_t pos, std::size_t end, Kind& kind)
{
    // When no operator starts here, kind is left as the caller set it, so only the returned length
    // tells.
    switch (text[pos]) {
        case '+': kind = Kind::Add; return 1;
        case '-': kind = Kind::Subtract; return 1;
        case '*': kind = Kind::Multiply; return 1;
        case '/':
        case ':': kind = Kind::Divide; return 1;
        case '%': kind = Kind::Remainder; return 1;
        case '^': kind = Kind::Power; return 1;
        default: break;
    }
    // The bound on pos + 1 keeps the second byte inside the group being compiled.
    if (text[pos] == '\xC3' && pos + 1 < end) {
        if (text[pos + 1] == '\x97') {  // U+00D7 multiplication sign
            kind = Kind::Multiply;
            return 2;
        }
        if (text[pos + 1] == '\xB7') {  // U+00F7 division sign
            kind = Kind::Divide;
            return 2;
        }
    }
    return 0;
}

// Binding strength of the operators: digits side by side are joined before anything else,
// then powers, a unary minus, the multiplicative and the additive operators.
int Precedence(Kind kind)
{
    // With these ranks -2^2 is -(2^2) = -4, and AB^2 with A=1 and B=2 is 12^2 = 144, since the
    // join is done before the power.
    switch (kind) {
        case Kind::Join: return 5;
        case Kind::Power: return 4;
        case Kind::Negate: return 3;
        case Kind::Multiply:
        case Kind::Divide:
        case Kind::Remainder: return 2;
        default: return 1;
    }
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lower)
{
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (ToUpper(text[i]) != ToUpper(lower[i])) return false;
    }
    return true;
}

// Translates one group text[begin, end), outer brackets included, into postfix code by the
// shunting-yard method: an explicit stack instead of recursion, so any nesting depth is safe.
// The brackets were matched beforehand.
bool CompileGroup(std::string_view text, FormulaGroup& group, std::uint32_t& variables, Message& error)
{
    // An entry waiting on the operator stack until its operands have been emitted. The kind of an
    // Open entry is a placeholder and is never emitted; symbol and symbolLength locate the sign in
    // the template for messages.
    struct Pending {
        enum class Role : std::uint8_t { Open, Function, Operator };
        Role role;
        Kind kind;
        std::size_t symbol;
        std::uint8_t symbolLength;
    };
    using Role = Pending::Role;
    const std::size_t begin = group.begin;
    const std::size_t end = group.end;
    std::vector<FormulaOp>& code = group.code;
    std::vector<Pending> stack;
    // Puts the group's excerpt before the message and returns false, so that a caller can fail in
    // one return statement.
    const auto fail = [&](Message what) {
        error =
            FormatMessage(MessageId::Labelled, {VerbatimMessage(Excerpt(text, begin, end)), std::move(what)});
        return false;
    };
    const auto failWith = [&](MessageId id, std::string quoted) {
        return fail(FormatMessage(id, {VerbatimMessage(std::move(quoted))}));
    };
    const auto emit = [&](const Pending& p) {
        FormulaOp op;
        op.kind = p.kind;
        op.symbol = p.symbol;
        op.symbolLength = p.symbolLength;
        code.push_back(op);
    };
    const auto pushBinary = [&](Kind kind, std::size_t at, std::size_t length) {
        const int precedence = Precedence(kind);
        // Operators that bind at least as tightly are emitted first, because their result is the
        // new operator's left operand. 8-3-2 becomes 8 3 - 2 -, which is 3; 2^3^2 keeps the first
        // power waiting and becomes 2 3 2 ^ ^, which is 512. An open bracket or a function stops
        // the loop, so nothing outside the current bracket is emitted early.
        while (!stack.empty() && stack.back().role == Role::Operator) {
            const int top = Precedence(stack.back().kind);
            // '^' groups to the right, everything else to the left.
            if (top < precedence || (top == precedence && kind == Kind::Power)) break;
            emit(stack.back());
            stack.pop_back();
        }
        stack.push_back({Role::Operator, kind, at, static_cast<std::uint8_t>(length)});
    };

    // True at the start, after an opening bracket and after an operator; false after a number, a
    // variable or a closing bracket. An operand that arrives while this is false stands beside
    // another one, and a Join is put between them.
    bool expectOperand = true;
    // Tells "()" from "(A+)" when a closing bracket comes where an operand was due.
    bool afterOpening = false;
    std::size_t lastOperator = begin;
    std::size_t lastOperatorLength = 0;
    for (std::size_t i = begin; i < end;) {
        const char c = text[i];
        // Blanks leave the state untouched, so "(1 2)" joins its digits just as "(12)" is read:
        // both give 12.
        if (const std::size_t blank = BlankAt(text, i)) {
            i += blank;
            continue;
        }
        if (IsDigit(c)) {
            std::size_t j = i;
            std::uint64_t value = 0;
            bool tooLarge = false;
            for (; j < end && IsDigit(text[j]); ++j) {
                const auto digit = static_cast<std::uint64_t>(text[j] - '0');
                // Tests value * 10 + digit against the maximum without computing it, so the
                // arithmetic cannot wrap. The loop runs on after a failure so that the message can
                // quote the whole number.
                if (value > (static_cast<std::uint64_t>(Int64Max) - digit) / 10) tooLarge = true;
                if (!tooLarge) value = value * 10 + digit;
            }
            if (tooLarge) return failWith(MessageId::NumberTooLarge, Excerpt(text, i, j));
            // A join has no sign of its own in the template, hence the length 0.
            if (!expectOperand) pushBinary(Kind::Join, i, 0);
            FormulaOp op;
            op.kind = Kind::Number;
            op.value = static_cast<std::int64_t>(value);
            // Leading zeros count when digits are joined ("A05"); past 255 any join overflows.
            op.digits = static_cast<std::uint8_t>(j - i < 255 ? j - i : 255);
            op.symbol = i;
            code.push_back(op);
            expectOperand = false;
            afterOpening = false;
            i = j;
            continue;
        }
        if (IsLetter(c)) {
            std::size_t j = i;
            while (j < end && IsLetter(text[j])) ++j;
            // A name of two or more letters directly before a bracket calls a function; a single
            // letter there is a variable whose digits go before the bracket's.
            if (j - i >= 2 && j < end && IsOpening(text[j])) {
                const std::string_view name = text.substr(i, j - i);
                Kind kind = Kind::DigitSum;
                if (EqualsIgnoringCase(name, "ics")) {
                    kind = Kind::DigitalRoot;
                } else if (!EqualsIgnoringCase(name, "cs")) {
                    // "AB(1)" therefore fails as an unknown function, whereas "AB (1)", with a
                    // blank before the bracket, joins A, B and 1.
                    return failWith(MessageId::UnknownFunction, Excerpt(text, i, j));
                }
                if (!expectOperand) pushBinary(Kind::Join, i, 0);
                // The function waits beneath its bracket and is emitted once that bracket closes.
                // "5cs(12)" compiles to 5, 12, digit sum, join: 12 gives 3, and 5 joined with 3
                // gives 53.
                stack.push_back({Role::Function, kind, i, static_cast<std::uint8_t>(j - i)});
                expectOperand = true;
                i = j;
                continue;
            }
            // Letters side by side are separate variables joined digit by digit: AB with A=1 and
            // B=2 is 12.
            for (std::size_t k = i; k < j; ++k) {
                if (!expectOperand) pushBinary(Kind::Join, k, 0);
                FormulaOp op;
                op.kind = Kind::Variable;
                op.value = LetterIndex(text[k]);
                op.symbol = k;
                code.push_back(op);
                // The mask is shared by all groups and by the variables outside them, so bits are
                // only added.
                variables |= 1u << op.value;
                expectOperand = false;
            }
            afterOpening = false;
            i = j;
            continue;
        }
        if (IsOpening(c)) {
            // A bracket directly after an operand joins and does not multiply: A(B+1) with A=4 and
            // B=6 is 47.
            if (!expectOperand) pushBinary(Kind::Join, i, 0);
            stack.push_back({Role::Open, Kind::Number, i, 1});
            expectOperand = true;
            afterOpening = true;
            ++i;
            continue;
        }
        if (IsClosing(c)) {
            if (expectOperand) {
                if (afterOpening) return fail(FixedMessage("empty brackets"));
                return failWith(MessageId::MissingNumberAfter,
                                std::string(text.substr(lastOperator, lastOperatorLength)));
            }
            // The brackets were matched beforehand, so an Open entry is on the stack and the loop
            // cannot run it empty. No Function entry is met on the way, since each lies directly
            // beneath its own Open.
            while (stack.back().role != Role::Open) {
                emit(stack.back());
                stack.pop_back();
            }
            stack.pop_back();
            if (!stack.empty() && stack.back().role == Role::Function) {
                emit(stack.back());
                stack.pop_back();
            }
            // The closed bracket now counts as an operand, so whatever follows it directly is
            // joined to it.
            expectOperand = false;
            afterOpening = false;
            ++i;
            continue;
        }
        Kind kind = Kind::Add;
        const std::size_t length = OperatorAt(text, i, end, kind);
        if (length == 0) {
            // A point or comma gets its own message, because arithmetic within a group takes whole
            // numbers only.
            return failWith(c == '.' || c == ',' ? MessageId::UnexpectedNotWhole : MessageId::Unexpected,
                            CharacterAt(text, i, end));
        }
        if (expectOperand) {
            if (kind == Kind::Subtract) {
                // Pushed without emitting anything, since a prefix sign has no left operand that
                // could complete earlier operators. In 2*-3 both signs wait, then the negation is
                // emitted before the product: 2 3 negate *, which is -6.
                stack.push_back({Role::Operator, Kind::Negate, i, 1});
            } else if (kind != Kind::Add) {  // a unary plus changes nothing
                return failWith(MessageId::MissingNumberBefore, std::string(text.substr(i, length)));
            }
        } else {
            pushBinary(kind, i, length);
        }
        // Also set after a unary sign, so signs may follow one another: --A negates twice.
        expectOperand = true;
        afterOpening = false;
        lastOperator = i;
        lastOperatorLength = length;
        i += length;
    }
    // The group ends with the bracket that closes its first one, which emptied the stack.
    return true;
}

// One value on the evaluation stack. `width` is the number of digits it stands for when joined
// to the right of another: a written number keeps its leading zeros; -1 for its value's digits.
struct Item {
    std::int64_t value;
    int width;
};

int DigitCount(std::int64_t value)
{
    // Starts at 1 because zero is written with one digit. Negative values do not get this far:
    // Apply refuses to join them before any width is taken.
    int count = 1;
    while (value >= 10) {
        value /= 10;
        ++count;
    }
    return count;
}

int Width(const Item& item)
{
    return item.width >= 0 ? item.width : DigitCount(item.value);
}

std::uint64_t Magnitude(std::int64_t value)
{
    // Negates in unsigned arithmetic, which is defined for the lowest 64-bit value too and gives
    // 9223372036854775808.
    return value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                     : static_cast<std::uint64_t>(value);
}

// a^b for b >= 0 by repeated squaring; false on overflow.
bool Power(std::int64_t a, std::int64_t b, std::int64_t& result)
{
    // For 3^5 the bits of 5 are 101: product becomes 3, base goes to 9 and then 81, and product
    // becomes 243. With b = 0 the loop does not run, so the result is 1, for 0^0 as well.
    std::int64_t product = 1;
    std::int64_t base = a;
    while (b > 0) {
        if ((b & 1) != 0 && __builtin_mul_overflow(product, base, &product)) return false;
        b >>= 1;
        // A base that no longer fits is needed again unless it is the last bit: then the
        // result overflows too, since |base| >= 2 here.
        if (b > 0 && __builtin_mul_overflow(base, base, &base)) return false;
    }
    result = product;
    return true;
}

// Runs postfix code: operands are pushed, and an operator replaces its operands with its result.
// It keeps references to the template and the values, so both must outlive it. One object serves
// all groups of a substitution and reuses the stack.
class Evaluator {
public:
    Evaluator(const FormulaTemplate& compiled, const FormulaValues& values)
        : compiled_(compiled), values_(values)
    {
    }

    // The group's value; false with `error` naming the group.
    bool Evaluate(const FormulaGroup& group, std::int64_t& result, Message& error)
    {
        // The last group left its result here, or its remaining operands if it failed.
        stack_.clear();
        for (const FormulaOp& op : group.code) {
            if (op.kind == Kind::Number) {
                stack_.push_back({op.value, op.digits});
                continue;
            }
            if (op.kind == Kind::Variable) {
                // A variable counts with as many digits as its value has: 5 joined with A=12 is
                // 512.
                stack_.push_back({values_[static_cast<std::size_t>(op.value)], -1});
                continue;
            }
            if (op.kind == Kind::Negate || op.kind == Kind::DigitSum || op.kind == Kind::DigitalRoot) {
                // Changed in place; nothing is pushed or popped in this branch, so the reference
                // stays valid.
                Item& a = stack_.back();
                if (op.kind == Kind::Negate) {
                    if (a.value == Int64Min) {
                        return Fail(group, MessageId::Overflows,
                                    VerbatimMessage("-(" + IntText(a.value) + ")"), error);
                    }
                    a.value = -a.value;
                } else {
                    std::uint64_t magnitude = Magnitude(a.value);
                    std::int64_t sum = 0;
                    // Works on the magnitude, so a minus sign is ignored: the digit sum of -12 is
                    // 3.
                    for (; magnitude > 0; magnitude /= 10) sum += static_cast<std::int64_t>(magnitude % 10);
                    // Gives what repeated digit sums would give: 987 sums to 24, and (24 - 1) % 9
                    // + 1 = 6, which is 2 + 4. Zero has to be left out, or it would not stay 0.
                    if (op.kind == Kind::DigitalRoot && sum > 0) sum = (sum - 1) % 9 + 1;
                    a.value = sum;
                }
                a.width = -1;
                continue;
            }
            // The right operand was pushed last, so it comes off first. It is copied because the
            // pop destroys it.
            const Item b = stack_.back();
            stack_.pop_back();
            Item& a = stack_.back();
            std::int64_t value = 0;
            if (!Apply(op, a, b, value, group, error)) return false;
            // The width has to be set before the value: JoinedWidth may count the digits of the
            // left operand's old value.
            a.width = op.kind == Kind::Join ? JoinedWidth(a, b) : -1;
            a.value = value;
        }
        result = stack_.back().value;
        return true;
    }

private:
    static int JoinedWidth(const Item& a, const Item& b)
    {
        // Adding the widths keeps leading zeros through nested joins. In A(0B) with A=1 and B=5
        // the bracket has the value 5 but width 2, so the result is 105.
        const int width = Width(a) + Width(b);
        return width < 255 ? width : 255;
    }

    // "(A/B) divides by zero: 5/0": the group as typed, then what went wrong.
    bool Fail(const FormulaGroup& group, MessageId id, Message detail, Message& error) const
    {
        error = FormatMessage(
            id, {VerbatimMessage(Excerpt(compiled_.text, group.begin, group.end)), std::move(detail)});
        return false;
    }

    Message Written(const FormulaOp& op, std::int64_t a, std::int64_t b) const
    {
        // Takes the sign from the template, so a division typed with a colon is quoted with a
        // colon.
        return VerbatimMessage(IntText(a) + compiled_.text.substr(op.symbol, op.symbolLength) + IntText(b));
    }

    bool Apply(const FormulaOp& op, const Item& left, const Item& right, std::int64_t& value,
               const FormulaGroup& group, Message& error) const
    {
        const std::int64_t a = left.value;
        const std::int64_t b = right.value;
        switch (op.kind) {
            case Kind::Add:
                if (__builtin_add_overflow(a, b, &value))
                    return Fail(group, MessageId::Overflows, Written(op, a, b), error);
                return true;
            case Kind::Subtract:
                if (__builtin_sub_overflow(a, b, &value))
                    return Fail(group, MessageId::Overflows, Written(op, a, b), error);
                return true;
            case Kind::Multiply:
                if (__builtin_mul_overflow(a, b, &value))
                    return Fail(group, MessageId::Overflows, Written(op, a, b), error);
                return true;
            case Kind::Divide:
                if (b == 0) return Fail(group, MessageId::DividesByZero, Written(op, a, b), error);
                // This quotient does not fit, and the remainder on the next test would be
                // undefined for the same pair, so the order matters.
                if (a == Int64Min && b == -1)
                    return Fail(group, MessageId::Overflows, Written(op, a, b), error);
                // Division must come out even: 8/2 is 4, but 7/2 is refused and not rounded.
                if (a % b != 0) return Fail(group, MessageId::NotWhole, Written(op, a, b), error);
                value = a / b;
                return true;
            case Kind::Remainder:
                // The remainder takes the sign of the dividend: -7 % 3 is -1.
                if (b == 0) return Fail(group, MessageId::DividesByZero, Written(op, a, b), error);
                value = b == -1 ? 0 : a % b;  // INT64_MIN % -1 is undefined, and 0
                return true;
            case Kind::Power:
                // A negative exponent means a reciprocal, which is whole only for 1 and -1. Zero
                // would be 1/0 and is reported as a division by zero. For -1 the parity decides:
                // (-1)^-3 is -1.
                if (b < 0) {
                    if (a == 0) return Fail(group, MessageId::DividesByZero, Written(op, a, b), error);
                    if (a != 1 && a != -1) return Fail(group, MessageId::NotWhole, Written(op, a, b), error);
                    value = a == 1 || b % 2 == 0 ? 1 : -1;
                    return true;
                }
                if (!Power(a, b, value)) return Fail(group, MessageId::Overflows, Written(op, a, b), error);
                return true;
            case Kind::Join: {
                if (a < 0 || b < 0) {
                    return Fail(group, MessageId::Subject,
                                FormatMessage(MessageId::JoinsNegative,
                                              {VerbatimMessage(IntText(a)), VerbatimMessage(IntText(b))}),
                                error);
                }
                // Returning early also spares a wide right operand the scale check below, which
                // would refuse it although the value fits.
                if (a == 0) {  // leading zeros, however many
                    value = b;
                    return true;
                }
                // Shifts the left operand by the width of the right one: 12 joined with 05 is 12 *
                // 100 + 5 = 1205. At most 18 digits are shifted, as 10^18 is the largest power of
                // ten a signed 64-bit integer holds.
                std::int64_t scale = 1;
                const bool fits = Width(right) < 19;  // 10^19 exceeds 64 bits
                for (int k = 0; fits && k < Width(right); ++k) scale *= 10;
                if (!fits || __builtin_mul_overflow(a, scale, &value) ||
                    __builtin_add_overflow(value, b, &value)) {
                    return Fail(group, MessageId::Overflows,
                                FormatMessage(MessageId::JoinedWith,
                                              {VerbatimMessage(IntText(a)), VerbatimMessage(IntText(b))}),
                                error);
                }
                return true;
            }
            default: return true;
        }
    }

    const FormulaTemplate& compiled_;
    const FormulaValues& values_;
    std::vector<Item> stack_;
};

}  // namespace

// Works in two passes: the first checks the brackets and finds the groups and the longitude
// letter, the second cuts the pieces and compiles each group. After a failure out may be partly
// filled and must not be substituted.
bool CompileFormula(std::string_view text, FormulaTemplate& out, Message& error)
{
    out = FormulaTemplate{};
    out.text.assign(text);
    error.clear();
    const std::size_t n = text.size();

    std::size_t first = 0;
    while (const std::size_t blank = BlankAt(text, first)) first += blank;
    std::size_t latitudeStart = first;
    // An N or S as the first character after the blanks is the hemisphere, not a variable;
    // elsewhere those letters are variables.
    if (first < n && (ToUpper(text[first]) == 'N' || ToUpper(text[first]) == 'S')) {
        out.latitudeLetter = first;
        latitudeStart = first + 1;
    }
    // The latitude's first digit or variable; the longitude's letter comes after it.
    while (latitudeStart < n && !IsDigit(text[latitudeStart]) && !IsLetter(text[latitudeStart])) {
        ++latitudeStart;
    }

    // Match the brackets and find the groups that stand outside any other; outside them, find
    // the longitude's hemisphere letter.
    std::vector<std::size_t> open;
    std::vector<FormulaGroup> groups;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (IsOpening(c)) {
            open.push_back(i);
        } else if (IsClosing(c)) {
            if (open.empty()) {
                error = FormatMessage(
                    MessageId::UnbalancedBrackets,
                    {FormatMessage(MessageId::ClosesNothing, {VerbatimMessage(std::string(1, c)),
                                                              VerbatimMessage(CharacterNumber(text, i))})});
                return false;
            }
            const std::size_t o = open.back();
            // True when the two brackets are of different kinds, as in "(A]".
            if ((text[o] == '(') != (c == ')')) {
                error = FormatMessage(
                    MessageId::UnbalancedBrackets,
                    {FormatMessage(
                        MessageId::ClosedBy,
                        {VerbatimMessage(std::string(1, text[o])), VerbatimMessage(CharacterNumber(text, o)),
                         VerbatimMessage(std::string(1, c)), VerbatimMessage(CharacterNumber(text, i))})});
                return false;
            }
            open.pop_back();
            // Only a bracket that closes the outermost level ends a group. ((A+1)*2) is one group
            // with begin 0 and end 9; the inner pair is left to CompileGroup.
            if (open.empty()) {
                FormulaGroup group;
                group.begin = o;
                group.end = i + 1;
                groups.push_back(std::move(group));
            }
        } else if (open.empty() && out.longitudeLetter == std::string::npos && i > latitudeStart &&
                   latitudeStart < n) {
            const char upper = ToUpper(c);
            // The first E, W or O that stands after a blank or comma and before a blank or digit
            // is taken. In "N 47 AE.123 E 8" the first E follows a letter and stays a variable;
            // the second is the hemisphere.
            if ((upper == 'E' || upper == 'W' || upper == 'O') &&
                (BlankBefore(text, i) || text[i - 1] == ',') && i + 1 < n &&
                (BlankAt(text, i + 1) > 0 || IsDigit(text[i + 1]))) {
                out.longitudeLetter = i;
            }
        }
    }
    if (!open.empty()) {
        // The outermost open bracket is named, not the last one opened.
        error = FormatMessage(
            MessageId::UnbalancedBrackets,
            {FormatMessage(MessageId::NotClosed, {VerbatimMessage(std::string(1, text[open.front()])),
                                                  VerbatimMessage(CharacterNumber(text, open.front()))})});
        return false;
    }

    // The pieces: runs of text kept as typed, variables, groups.
    std::size_t textBegin = 0;
    // Adds the text from textBegin up to the given position as one piece; an empty run adds none.
    // Callers move textBegin on themselves.
    const auto flush = [&](std::size_t upTo) {
        if (upTo > textBegin) {
            FormulaTemplate::Piece piece;
            piece.kind = FormulaTemplate::Piece::Kind::Text;
            piece.begin = textBegin;
            piece.length = upTo - textBegin;
            out.pieces.push_back(piece);
        }
    };
    std::size_t nextGroup = 0;
    for (std::size_t i = 0; i < n;) {
        // The groups were recorded from left to right, so one index that moves forward finds each
        // of them.
        if (nextGroup < groups.size() && i == groups[nextGroup].begin) {
            flush(i);
            FormulaGroup& group = groups[nextGroup];
            const std::size_t end = group.end;
            // The fraction is this group alone when a point precedes it and nothing that adds
            // digits (a digit, a variable, another group) follows.
            group.fraction =
                group.begin > 0 && text[group.begin - 1] == '.' &&
                !(end < n && (IsDigit(text[end]) || IsLetter(text[end]) || IsOpening(text[end])));
            if (!CompileGroup(text, group, out.variables, error)) return false;
            FormulaTemplate::Piece piece;
            piece.kind = FormulaTemplate::Piece::Kind::Group;
            piece.index = static_cast<int>(nextGroup);
            out.pieces.push_back(piece);
            ++nextGroup;
            // Jumps over the whole group, so its letters do not become pieces of their own.
            i = end;
            textBegin = i;
            continue;
        }
        // The hemisphere letters are passed over here and so remain part of the surrounding text
        // run.
        if (IsLetter(text[i]) && i != out.latitudeLetter && i != out.longitudeLetter) {
            flush(i);
            FormulaTemplate::Piece piece;
            piece.kind = FormulaTemplate::Piece::Kind::Variable;
            piece.index = LetterIndex(text[i]);
            out.pieces.push_back(piece);
            out.variables |= 1u << piece.index;
            textBegin = i + 1;
        }
        ++i;
    }
    flush(n);
    // Handed over last, when every group has its code; the order is kept, so the indexes in the
    // pieces hold.
    out.groups = std::move(groups);
    return true;
}

FormulaSubstitution SubstituteFormula(const FormulaTemplate& compiled, const FormulaValues& values)
{
    FormulaSubstitution out;
    out.text.reserve(compiled.text.size() + 16);
    Evaluator evaluator(compiled, values);
    std::uint32_t warned = 0;  // variables already warned about
    for (const FormulaTemplate::Piece& piece : compiled.pieces) {
        switch (piece.kind) {
            case FormulaTemplate::Piece::Kind::Text:
                // One unsigned comparison tests both ends of the run. With begin 10 and length 6,
                // a letter at 12 gives 2 and lies inside; one at 4 wraps to a huge number and does
                // not, and neither does npos.
                if (compiled.longitudeLetter - piece.begin < piece.length &&
                    ToUpper(compiled.text[compiled.longitudeLetter]) == 'O') {
                    // Taken before the run is appended, while the output's size is still where the
                    // run will start. The place differs from the one in the template once a value
                    // has changed the length.
                    out.longitudeO = out.text.size() + (compiled.longitudeLetter - piece.begin);
                }
                out.text.append(compiled.text, piece.begin, piece.length);
                break;
            case FormulaTemplate::Piece::Kind::Variable: {
                const std::int64_t value = values[static_cast<std::size_t>(piece.index)];
                out.text += IntText(value);
                // Each letter is warned about once, however often it occurs; the value is still
                // written in full.
                if (value >= 10 && (warned & (1u << piece.index)) == 0) {
                    warned |= 1u << piece.index;
                    out.warnings.push_back(FormatMessage(
                        MessageId::MoreThanOneDigit,
                        {VerbatimMessage(std::string(1, static_cast<char>('A' + piece.index)))}));
                }
                break;
            }
            case FormulaTemplate::Piece::Kind::Group: {
                const FormulaGroup& group = compiled.groups[static_cast<std::size_t>(piece.index)];
                std::int64_t value = 0;
                if (!evaluator.Evaluate(group, value, out.error)) {
                    // A failed group leaves no partial text and no position into it. Warnings
                    // gathered before it stay.
                    out.text.clear();
                    out.longitudeO = std::string::npos;
                    return out;
                }
                const auto written = [&] {
                    return VerbatimMessage(Excerpt(compiled.text, group.begin, group.end));
                };
                // A minus sign would land in the middle of the coordinate, so the candidate fails
                // instead.
                if (value < 0) {
                    out.error =
                        FormatMessage(MessageId::Negative, {written(), VerbatimMessage(IntText(value))});
                    out.text.clear();
                    out.longitudeO = std::string::npos;
                    return out;
                }
                std::string digits = IntText(value);
                // Here 45 becomes 045, since .45 and .045 are different fractions. A result such
                // as 1234 is kept whole and only warned about.
                if (group.fraction && digits.size() < 3) {
                    digits.insert(0, 3 - digits.size(), '0');
                    out.warnings.push_back(
                        FormatMessage(MessageId::PaddedTo, {written(), VerbatimMessage(digits)}));
                } else if (group.fraction && digits.size() > 3) {
                    out.warnings.push_back(
                        FormatMessage(MessageId::MoreThanThreeDigits, {written(), VerbatimMessage(digits)}));
                }
                out.text += digits;
                break;
            }
        }
    }
    return out;
}

// Lists the letters whose bits are set, in alphabetical order: bits 0 and 2 give "A C", and 0
// gives an empty string.
std::string FormulaVariableNames(std::uint32_t variables)
{
    std::string names;
    for (int i = 0; i < 26; ++i) {
        if ((variables & (1u << i)) == 0) continue;
        if (!names.empty()) names += ' ';
        names += static_cast<char>('A' + i);
    }
    return names;
}

}  // namespace norvane

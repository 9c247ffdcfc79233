// Random expressions against a slow, literal evaluator, and random templates through the whole
// calculation: no crash, no hang, and the same value or the same kind of failure as the oracle.

#include "formula/formula.h"
#include "formula/formula_template.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace norvane {
namespace {

// The rules of a group read by recursive descent straight from their wording: operands side by
// side are joined as the digit strings they stand for, powers bind tightest and to the right,
// a unary minus binds below them, values are checked against 64 bits in 128-bit arithmetic.
// Only for the short expressions of these tests (the recursion is as deep as their brackets).
class Oracle {
public:
    enum class Outcome { Value, Syntax, Arithmetic };

    // The text is copied but the values are kept by reference, so they must outlive the object.
    // Compare uses a temporary Oracle within one statement while its caller still holds the
    // values.
    Oracle(const std::string& text, const FormulaValues& values) : s_(text), values_(values) {}

    // Good for one call per object, since the position and the two error flags are never reset.
    // The output is written only when the outcome is Value.
    Outcome Run(std::int64_t& value)
    {
        const Val v = Expr();
        Skip();
        // Expr stops at the first thing it cannot use. In "1)" it reads 1 and leaves the bracket,
        // and that leftover makes the whole text a syntax error.
        if (pos_ != s_.size()) syntax_ = true;
        // Syntax is asked first: "1/0)" has both faults and must count as Syntax, as a compiler
        // that rejects the text never gets to the division.
        if (syntax_) return Outcome::Syntax;
        if (arithmetic_) return Outcome::Arithmetic;
        value = v.v;
        return Outcome::Value;
    }

private:
    struct Val {
        std::int64_t v = 0;
        // Leading zeros live only here. "05" has the value 5 and the digits "05", so 1 joined with
        // it gives 105; after arithmetic, as in (05+0), the digits are plain "5".
        std::string digits;  // what it stands for when joined after another operand
    };
    // Wide enough for the sum or product of two 64-bit values, so results can be formed first and
    // checked afterwards. __extension__ keeps pedantic builds quiet about the non-standard type.
    __extension__ typedef __int128 Wide;

    static std::string Text(Wide v)
    {
        if (v == 0) return "0";
        std::string t;
        const bool negative = v < 0;
        if (negative) v = -v;
        for (; v > 0; v /= 10) t.insert(t.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        return negative ? "-" + t : t;
    }

    // An overflow is noted and replaced by 0 instead of ending the parse, because a syntax error
    // further on must still be found and takes precedence.
    Val Make(Wide v)
    {
        if (v > INT64_MAX || v < INT64_MIN) {
            arithmetic_ = true;
            v = 0;
        }
        return {static_cast<std::int64_t>(v), Text(v)};
    }

    Val Fail()
    {
        arithmetic_ = true;
        return {0, "0"};
    }

    void Skip()
    {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
    }

    bool Peek(const char* token)
    {
        // Blanks are skipped even when the token is not there. That loses nothing, as a blank
        // between operands has no meaning of its own: "1 2" joins to 12 just as "1(2)" does.
        Skip();
        return s_.compare(pos_, std::char_traits<char>::length(token), token) == 0;
    }

    bool Take(const char* token)
    {
        if (!Peek(token)) return false;
        pos_ += std::char_traits<char>::length(token);
        return true;
    }

    static bool Letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
    static bool Digit(char c) { return c >= '0' && c <= '9'; }

    // Loops instead of recursing on the right, which makes the operators group to the left: 7-2-1
    // is 4, not 6.
    Val Expr()
    {
        Val a = Term();
        for (;;) {
            if (Take("+")) {
                const Val b = Term();
                a = Make(Wide(a.v) + b.v);
            } else if (Take("-")) {
                const Val b = Term();
                a = Make(Wide(a.v) - b.v);
            } else {
                return a;
            }
        }
    }

    Val Term()
    {
        Val a = Unary();
        for (;;) {
            int op = 0;
            if (Take("*") || Take("\xC3\x97")) {
                op = 1;
            } else if (Take("/") || Take(":") || Take("\xC3\xB7")) {
                op = 2;
            } else if (Take("%")) {
                op = 3;
            } else {
                return a;
            }
            // Reading a Unary here allows a sign directly after the operator: 6*-2 is -12.
            const Val b = Unary();
            if (op == 1) {
                a = Make(Wide(a.v) * b.v);
            } else if (b.v == 0) {
                a = Fail();
            } else if (op == 2) {
                // Division must come out even: 8/2 is 4, 7/2 is an arithmetic failure. The
                // smallest 64-bit value divided by -1 gives 2^63, which fits in Wide and is then
                // refused by Make.
                a = Wide(a.v) % b.v != 0 ? Fail() : Make(Wide(a.v) / b.v);
            } else {
                // The remainder takes the sign of the left side, as in C++: -7%3 is -1.
                a = Make(Wide(a.v) % b.v);
            }
        }
    }

    Val Unary()
    {
        // The operand is another Unary, which goes on to Power, so -2^2 is -(2^2), that is -4, and
        // --A is A again.
        if (Take("-")) return Make(-Wide(Unary().v));
        if (Take("+")) return Unary();
        return Power();
    }

    Val Power()
    {
        const Val base = Join();
        if (!Take("^")) return base;
        // Taking the exponent through Unary gives both a signed exponent and grouping to the
        // right: 2^3^2 is 2^9, or 512.
        const Val e = Unary();
        const Wide b = base.v;
        // With a negative exponent only the bases 1 and -1 have a whole result. All others fail, 0
        // among them.
        if (e.v < 0) {
            if (b == 1) return Make(1);
            // Tested against 0 because the remainder of a negative odd number is -1 in C++, not 1.
            if (b == -1) return Make(e.v % 2 == 0 ? 1 : -1);
            return Fail();
        }
        // The bases 0, 1 and -1 never grow, so they are settled without the loop, which would
        // otherwise run up to 2^63 - 1 times. 0^0 is 1.
        if (b == 0 || b == 1) return Make(e.v == 0 ? 1 : b);
        if (b == -1) return Make(e.v % 2 == 0 ? 1 : -1);
        Wide r = 1;
        // The base is now at least 2 in size, so the range check ends the loop after at most 64
        // rounds. (-2)^63 still fits exactly; (-2)^64 does not.
        for (std::int64_t k = 0; k < e.v; ++k) {
            r *= b;
            if (r > INT64_MAX || r < INT64_MIN) return Fail();
        }
        return Make(r);
    }

    // Signs are left out on purpose of this list: "2 -3" is a subtraction, not 2 joined with -3.
    bool AtOperand()
    {
        Skip();
        return pos_ < s_.size() &&
               (Digit(s_[pos_]) || Letter(s_[pos_]) || s_[pos_] == '(' || s_[pos_] == '[');
    }

    Val Join()
    {
        Val a = Primary();
        while (!syntax_ && AtOperand()) {
            const Val b = Primary();
            // A negative value has no digit string to join, so (1-3)5 fails. The loop goes on
            // reading so that a later syntax error is still seen.
            if (a.v < 0 || b.v < 0) {
                a = Fail();
                continue;
            }
            const std::string digits = a.digits + b.digits;
            Wide v = 0;
            bool over = false;
            for (const char c : digits) {
                v = v * 10 + (c - '0');
                if (v > INT64_MAX) over = true;
                // Leaving at the first excess keeps v within Wide however many digits follow.
                // Leading zeros add nothing, so the length alone never causes an overflow.
                if (over) break;
            }
            if (over) {
                a = Fail();
            } else {
                a = {static_cast<std::int64_t>(v), digits};
            }
        }
        return a;
    }

    Val Primary()
    {
        Skip();
        if (pos_ >= s_.size()) return SyntaxError();
        const char c = s_[pos_];
        if (Digit(c)) {
            const std::size_t start = pos_;
            Wide v = 0;
            while (pos_ < s_.size() && Digit(s_[pos_])) {
                v = v * 10 + (s_[pos_++] - '0');
                // A literal beyond 64 bits is a syntax error, while the same size reached by
                // calculation is an arithmetic one: 9223372036854775808 against
                // 9223372036854775807+1.
                if (v > INT64_MAX) syntax_ = true;
                if (v > INT64_MAX) v = 0;
            }
            return {static_cast<std::int64_t>(v), s_.substr(start, pos_ - start)};
        }
        if (Letter(c)) {
            std::size_t end = pos_;
            while (end < s_.size() && Letter(s_[end])) ++end;
            // A name needs two or more letters right before a bracket. So A(1) is the variable A
            // joined with 1, cs(1) is a function, and "cs (1)" with a blank is the variables c and
            // s joined with 1.
            if (end - pos_ >= 2 && end < s_.size() && (s_[end] == '(' || s_[end] == '[')) {
                std::string name = s_.substr(pos_, end - pos_);
                for (char& n : name) n = static_cast<char>(n | 0x20);
                if (name != "cs" && name != "ics") return SyntaxError();
                pos_ = end;
                const Val x = Bracketed();
                // Taken from the value, not from the joined digits, and without its sign: cs(-12)
                // is 3.
                std::string magnitude = Text(x.v);
                if (magnitude[0] == '-') magnitude.erase(0, 1);
                for (;;) {
                    std::int64_t sum = 0;
                    for (const char d : magnitude) sum += d - '0';
                    // cs stops after one pass, ics repeats until one digit is left: 99 gives 18
                    // with cs, and 18 then 9 with ics.
                    if (name == "cs" || sum < 10) return Make(sum);
                    magnitude = Text(sum);
                }
            }
            ++pos_;
            // Clearing bit 0x20 folds small letters to capitals, so a and A share index 0 and Z is
            // 25.
            const std::int64_t v = values_[static_cast<std::size_t>((c & ~0x20) - 'A')];
            return {v, Text(v)};
        }
        if (c == '(' || c == '[') return Bracketed();
        return SyntaxError();
    }

    Val Bracketed()
    {
        const char open = s_[pos_++];
        const Val x = Expr();
        // The closing bracket must be of the same kind as the opening one; "(1]" is a syntax
        // error.
        if (!Take(open == '(' ? ")" : "]")) return SyntaxError();
        return x;  // keeps the digits it stands for
    }

    Val SyntaxError()
    {
        syntax_ = true;
        // Jumping to the end leaves nothing for the callers still on the stack to read, so they
        // all unwind without a check of their own.
        pos_ = s_.size();
        return {0, "0"};
    }

    std::string s_;
    const FormulaValues& values_;
    std::size_t pos_ = 0;
    bool syntax_ = false;
    bool arithmetic_ = false;
};

// What the library makes of the expression as the one group of a template.
Oracle::Outcome Library(const std::string& expr, const FormulaValues& values, std::string& text,
                        std::string& error)
{
    FormulaTemplate compiled;
    Message compileError;
    // The added brackets turn the bare expression into a template group, the only place where it
    // is calculated.
    if (!CompileFormula("(" + expr + ")", compiled, compileError)) {
        error = EnglishText(compileError);
        return Oracle::Outcome::Syntax;
    }
    // Unbalanced inside, "(1)+(2)" is no longer one group: the oracle calls it a syntax error.
    if (compiled.pieces.size() != 1 || compiled.pieces[0].kind != FormulaTemplate::Piece::Kind::Group) {
        return Oracle::Outcome::Syntax;
    }
    FormulaSubstitution s = SubstituteFormula(compiled, values);
    text = s.text;
    error = EnglishText(s.error);
    // The library reports a negative result as an error, yet it did calculate it, so it counts as
    // Value and Compare can check the number. The wording of that message is therefore part of
    // this test.
    return s.error.empty() || error.find(" is negative: ") != std::string::npos ? Oracle::Outcome::Value
                                                                                : Oracle::Outcome::Arithmetic;
}

void Compare(const std::string& expr, const FormulaValues& values, int& valued)
{
    std::int64_t expected = 0;
    const Oracle::Outcome want = Oracle(expr, values).Run(expected);
    std::string text;
    std::string error;
    const Oracle::Outcome got = Library(expr, values, text, error);
    // A fatal failure only leaves this helper, not the test, which is why the callers ask
    // HasFatalFailure after each call.
    ASSERT_EQ(static_cast<int>(got), static_cast<int>(want))
        << "(" << expr << ") A=" << values[0] << " B=" << values[1] << " C=" << values[2] << ": " << error;
    if (want != Oracle::Outcome::Value) return;
    ++valued;
    if (expected < 0) {
        EXPECT_NE(error.find(" is negative: " + std::to_string(expected)), std::string::npos)
            << expr << ": " << error;
    } else {
        EXPECT_EQ(text, std::to_string(expected)) << expr;
    }
}

FormulaValues RandomValues(std::mt19937& rng)
{
    FormulaValues values{};
    std::uniform_int_distribution<int> kind(0, 9);
    for (std::int64_t& v : values) {
        const int k = kind(rng);
        // Six in ten values are single digits, three are below 1000, and one is large: 32 bits
        // shifted by 31 stay below 2^63, so it can provoke overflows but is never negative.
        v = k < 6   ? rng() % 10
            : k < 9 ? rng() % 1000
                    : static_cast<std::int64_t>((std::uint64_t{rng()} << 31) ^ rng());
    }
    return values;
}

TEST(FormulaRandom, TokenSoupAgreesWithTheOracle)
{
    // Entries listed twice are drawn twice as often. "sin(", "." and the degree sign are there to
    // be refused.
    static const char* const tokens[] = {
        "0",
        "1",
        "2",
        "3",
        "7",
        "9",
        "05",
        "10",
        "99",
        "1000000007",
        "9223372036854775807",
        "A",
        "B",
        "C",
        "a",
        "AB",
        "cs(",
        "ics(",
        "CS[",
        "sin(",
        "(",
        "(",
        "[",
        ")",
        ")",
        "]",
        "+",
        "-",
        "-",
        "*",
        "/",
        ":",
        "%",
        "^",
        "\xC3\x97",
        "\xC3\xB7",
        " ",
        " ",
        "\t",
        ".",
        "x",
        "\xC2\xB0",
    };
    std::mt19937 rng(7);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(tokens) - 1);
    std::uniform_int_distribution<int> length(1, 14);
    int valued = 0;
    for (int i = 0; i < 200000; ++i) {
        std::string expr;
        for (int n = length(rng); n > 0; --n) expr += tokens[pick(rng)];
        Compare(expr, RandomValues(rng), valued);
        if (HasFatalFailure()) return;
    }
    RecordProperty("valued", valued);
    // Guards against a test that passes emptily: most token soup is a syntax error, and at least
    // one expression in twenty must get as far as a compared value.
    EXPECT_GT(valued, 10000);
}

// Well-formed expressions reach the arithmetic far more often than token soup.
std::string Expression(std::mt19937& rng, int depth)
{
    // Below depth 3 only the first three kinds, plain numbers and letters, remain, which bounds
    // the recursion.
    std::uniform_int_distribution<int> kind(0, depth > 3 ? 2 : 9);
    switch (kind(rng)) {
        case 0: return std::to_string(rng() % 13);
        case 1: return std::string(1, static_cast<char>('A' + rng() % 3));
        case 2: return rng() % 4 == 0 ? "0" + std::to_string(rng() % 10) : std::to_string(rng() % 200);
        case 3: return "(" + Expression(rng, depth + 1) + ")";
        case 4: return (rng() % 2 ? "cs(" : "ics(") + Expression(rng, depth + 1) + ")";
        case 5: return "-" + Expression(rng, depth + 1);
        // Joined without a blank, the parts may fuse: A before cs(1) becomes Acs(1), an unknown
        // function. Both sides must then call it a syntax error.
        case 6: return Expression(rng, depth + 1) + Expression(rng, depth + 1);
        case 7: return Expression(rng, depth + 1) + " " + Expression(rng, depth + 1);
        default: {
            static const char* const ops[] = {"+", "-", "*", "/", "%", "^", " + ", "\xC3\x97", ":"};
            return Expression(rng, depth + 1) + ops[rng() % std::size(ops)] + Expression(rng, depth + 1);
        }
    }
}

TEST(FormulaRandom, WellFormedExpressionsAgreeWithTheOracle)
{
    std::mt19937 rng(11);
    int valued = 0;
    for (int i = 0; i < 100000; ++i) {
        // C++ leaves open which argument draws from rng first, so the sequence may differ between
        // compilers; the failure message shows the expression and the first three values.
        Compare(Expression(rng, 0), RandomValues(rng), valued);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(valued, 30000);
}

// Whole templates of coordinate pieces, groups and stray bytes with random value lists: every
// request either fails as a whole or gives one candidate per combination, each with a point in
// range or a message.
TEST(FormulaRandom, TemplatesFailOrGiveCandidatesCleanly)
{
    static const char* const pieces[] = {
        "N",         "S",     "E",        "W", "O",  " ", " ", " ", ",",    ".",    "47", "8",      "0",
        "12",        "A",     "B",        "C", "Z",  "n", "e", "(", ")",    "[",    "]",  "(A+1)",  "[B*3]",
        "(850-2*C)", "cs(A)", "\xC2\xB0", "'", "\"", "-", "/", "^", "\xFF", "\xC3", "\t", "1A.BCD", "2E.FGH",
    };
    static const char* const values[] = {
        "A=1",           "A=0-3",
        "B=2",           "B=0,5,7",
        "C=380",         "C=1-9/4",
        "Z=1",           "E=6 F=7 G=8 H=9 D=5",
        "A=99999999999", "B=9223372036854775807",
        " , ",           "X=",
        "A=1-1000",      "B=2-3",
        "C=12",
    };
    std::mt19937 rng(13);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<std::size_t> value(0, std::size(values) - 1);
    std::uniform_int_distribution<int> length(0, 24);
    std::size_t succeeded = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string templ;
        for (int n = length(rng); n > 0; --n) templ += pieces[piece(rng)];
        // Most of them with a longitude after a comma: a lone number, which once read as both
        // angles, no longer reads at all.
        if (rng() % 4 != 0) templ += ", 8";
        std::string assignments;
        for (int n = length(rng) % 4; n > 0; --n) assignments += std::string(values[value(rng)]) + " ";
        const FormulaResult r = EvaluateFormula(templ, assignments);
        // A request that fails as a whole must not leave some candidates behind.
        if (!r.error.empty()) {
            ASSERT_TRUE(r.candidates.empty()) << templ;
            continue;
        }
        ASSERT_GE(r.candidates.size(), 1u) << templ;
        ASSERT_LE(r.candidates.size(), MaxFormulaCandidates) << templ;
        for (const FormulaCandidate& c : r.candidates) {
            // One combination may fail, say by a division by zero, while others succeed; only
            // those without a message must have a text and a point.
            if (!c.error.empty()) continue;
            ++succeeded;
            ASSERT_FALSE(c.text.empty()) << templ;
            ASSERT_LE(c.point.lat, 90.0) << templ;
            ASSERT_GE(c.point.lat, -90.0) << templ;
            ASSERT_LE(c.point.lon, 180.0) << templ;
            ASSERT_GE(c.point.lon, -180.0) << templ;
        }
    }
    EXPECT_GT(succeeded, 100u);
}

// Inputs a million bytes long in the shapes that would be quadratic or blow the stack in a
// naive evaluator: nested brackets and functions, long operator chains, long runs of joined
// operands, many groups and variables. Each must finish at once (no timing is asserted: a
// quadratic or recursive evaluator runs for hours or crashes here).
TEST(FormulaRandom, HugeTemplatesInLinearTimeWithoutRecursion)
{
    constexpr std::size_t N = 1 << 18;
    const auto repeat = [](const std::string& piece, std::size_t times) {
        std::string out;
        out.reserve(piece.size() * times);
        for (std::size_t i = 0; i < times; ++i) out += piece;
        return out;
    };
    FormulaValues values{};
    values[0] = 1;

    const std::string nested = "N 47 " + repeat("(", N) + "A" + repeat(")", N) + ".000 E 8 0.000";
    FormulaTemplate compiled;
    Message error;
    ASSERT_TRUE(CompileFormula(nested, compiled, error)) << error;
    EXPECT_EQ(SubstituteFormula(compiled, values).text, "N 47 1.000 E 8 0.000");

    const std::string functions = "(" + repeat("cs(", N / 4) + "A" + repeat(")", N / 4) + ")";
    ASSERT_TRUE(CompileFormula(functions, compiled, error)) << error;
    EXPECT_EQ(SubstituteFormula(compiled, values).text, "1");

    ASSERT_TRUE(CompileFormula("(" + repeat("A+", N) + "0)", compiled, error)) << error;
    EXPECT_EQ(SubstituteFormula(compiled, values).text, std::to_string(N));
    // N is 262144, an even number, so the minus signs cancel and the result is A, 1. An odd count
    // would give a negative result and an error.
    ASSERT_TRUE(CompileFormula("(" + repeat("-", N) + "A)", compiled, error)) << error;
    EXPECT_EQ(SubstituteFormula(compiled, values).text, "1");
    ASSERT_TRUE(CompileFormula("(" + repeat("A^", N) + "A)", compiled, error)) << error;
    EXPECT_EQ(SubstituteFormula(compiled, values).text, "1");
    // Far more than 19 digits, but all except the last are zeros: the value is 1, so overflow must
    // be judged by value and not by length.
    ASSERT_TRUE(CompileFormula("(" + repeat("0", N) + "A)", compiled, error)) << error;
    EXPECT_EQ(SubstituteFormula(compiled, values).text, "1");
    // The same length with ones overflows at the twentieth digit.
    ASSERT_TRUE(CompileFormula("(" + repeat("A", N) + ")", compiled, error)) << error;
    EXPECT_NE(EnglishText(SubstituteFormula(compiled, values).error).find("overflows"), std::string::npos);

    // Many groups, variables and fraction paddings, each with its warning.
    const std::string many = repeat(" A.(A)", N / 6);
    ASSERT_TRUE(CompileFormula(many, compiled, error)) << error;
    const FormulaSubstitution s = SubstituteFormula(compiled, values);
    // Each group after the point is padded to three digits, from 1 to 001, and each padding brings
    // its own warning.
    EXPECT_EQ(s.warnings.size(), N / 6);
    EXPECT_EQ(s.text, repeat(" 1.001", N / 6));

    // Unbalanced in the deep end, and a bad character far inside: messages stay short.
    EXPECT_FALSE(CompileFormula(repeat("(", N), compiled, error));
    // The outermost open bracket is named, not the last one read.
    EXPECT_EQ(error, "unbalanced brackets: ( at character 1 is not closed");
    EXPECT_FALSE(CompileFormula("(" + repeat("1+", N) + ".)", compiled, error));
    EXPECT_LT(EnglishText(error).size(), 80u);

    // The whole calculation on a long template, every candidate of a range.
    const FormulaResult r =
        EvaluateFormula("N 47 " + repeat("(", N / 8) + "A" + repeat(")", N / 8) + ".000 E 8 0.000", "A=1-3");
    // Fatal, because the next line reads the third candidate, the one for A=3.
    ASSERT_EQ(r.candidates.size(), 3u);
    EXPECT_EQ(r.candidates[2].text, "N 47 3.000 E 8 0.000");
}

}  // namespace
}  // namespace norvane

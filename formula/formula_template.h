#pragma once

// CompileFormula and SubstituteFormula: a formula template's groups compiled and filled with values.

#include "core/message.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace norvane {

// The values of the 26 variables A-Z, indexed by letter (0 is A). Only the letters a template
// uses are read.
using FormulaValues = std::array<std::int64_t, 26>;

// One step of a group's expression in postfix order. Produced by CompileFormula only.
struct FormulaOp {
    enum class Kind : std::uint8_t {
        Number,
        Variable,
        Add,
        Subtract,
        Multiply,
        Divide,
        Remainder,
        Power,
        Negate,
        Join,
        DigitSum,
        DigitalRoot,
    };
    Kind kind = Kind::Number;
    std::uint8_t digits = 0;  // Number: the digits as written, leading zeros included
    std::uint8_t symbolLength = 0;
    std::size_t symbol = 0;  // where the operator stands in the template, for messages
    std::int64_t value = 0;  // Number: its value; Variable: its letter (0 is A)
};

// A bracketed group outside any other, which stands for the digits of its value.
struct FormulaGroup {
    std::size_t begin = 0;  // the opening bracket in the template
    std::size_t end = 0;    // one past the closing bracket
    bool fraction = false;  // the whole fraction after a decimal point: padded to three digits
    std::vector<FormulaOp> code;
};

// A template read once and substituted for every candidate. Produced by CompileFormula.
struct FormulaTemplate {
    struct Piece {
        enum class Kind : std::uint8_t { Text, Variable, Group };
        Kind kind = Kind::Text;
        std::size_t begin = 0;  // Text: its span in the template
        std::size_t length = 0;
        int index = 0;  // Variable: the letter (0 is A); Group: index into groups
    };
    std::string text;           // as typed
    std::vector<Piece> pieces;  // the template from start to end
    std::vector<FormulaGroup> groups;
    std::uint32_t variables = 0;                     // bit i set: the letter 'A' + i is used
    std::size_t latitudeLetter = std::string::npos;  // hemisphere letters in the template
    std::size_t longitudeLetter = std::string::npos;
};

// Reads a puzzle template: the hemisphere letters, the variables outside brackets and the
// bracketed groups with their expressions. Returns false with `error` naming the culprit for
// unbalanced brackets, an unknown function, a malformed expression or a number too large for
// 64 bits. Linear in the text's length, without recursion however deep the brackets nest.
bool CompileFormula(std::string_view text, FormulaTemplate& out, Message& error);

// The template with every variable and group replaced by digits, and what came of it.
struct FormulaSubstitution {
    std::string text;                            // every other character as typed; empty on error
    std::size_t longitudeO = std::string::npos;  // position in `text` of a longitude letter O
    std::vector<Message> warnings;               // in template order, each once
    Message error;                               // empty when the substitution succeeded
};

// Substitutes the values of the template's variables (those in `variables`; negative values are
// not expected). A group whose arithmetic fails (division by zero, a division or power that is
// not whole, 64-bit overflow) or whose value is negative sets `error`, naming the group.
FormulaSubstitution SubstituteFormula(const FormulaTemplate& compiled, const FormulaValues& values);

// "A B C" for a set of variables as in FormulaTemplate::variables; "" for none.
std::string FormulaVariableNames(std::uint32_t variables);

}  // namespace norvane

#pragma once

// ParseFormulaAssignments: the values and ranges given for the letters A-Z of a formula.

#include "core/message.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace norvane {

// Values from `first` towards `last` (either direction, both included) in steps of `step` > 0,
// never passing `last`: 2-8/2 is 2 4 6 8, 8-2/3 is 8 5 2, 5 alone is first = last = 5.
struct FormulaRange {
    std::int64_t first = 0;
    std::int64_t last = 0;
    std::int64_t step = 1;
};

// The values given for each letter A-Z, each list in the order written.
struct FormulaAssignments {
    std::array<std::vector<FormulaRange>, 26> lists;
    std::uint32_t assigned = 0;  // bit i set: the letter 'A' + i has a list
};

// Reads assignments such as "A=2 B=3 c=1-4, D=0,2,7 E=2-8/2": a letter (either case), '=',
// then values and ranges separated by commas or blanks; blanks or commas between assignments.
// Values are whole numbers from 0 to 2^63-1. Returns false with `error` naming the culprit for
// anything else, a step of 0 and a letter assigned twice. Linear in the text's length.
bool ParseFormulaAssignments(std::string_view text, FormulaAssignments& out, Message& error);

// How many values a list stands for; saturates at UINT64_MAX.
std::uint64_t FormulaValueCount(const std::vector<FormulaRange>& list);

// The values of a list in order. Only for lists whose count is known to be small.
std::vector<std::int64_t> FormulaValuesOf(const std::vector<FormulaRange>& list);

}  // namespace norvane

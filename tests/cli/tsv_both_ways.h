#pragma once

#include <string>
#include <vector>

namespace norvane::testing {

// One --tsv request run both ways norvane-cli takes it: as operands after `options`, and as one
// TAB-separated line on standard input. Each must answer `expected` (a single line) with
// `exitCode`; the operand run must write nothing on standard error.
void ExpectTsvBothWays(const std::vector<std::string>& options, const std::vector<std::string>& request,
                       const std::string& expected, int exitCode);

}  // namespace norvane::testing

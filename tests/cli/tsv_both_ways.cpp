#include "tsv_both_ways.h"

#include "child_process.h"

#include <gtest/gtest.h>

namespace norvane::testing {

void ExpectTsvBothWays(const std::vector<std::string>& options, const std::vector<std::string>& request,
                       const std::string& expected, int exitCode)
{
    std::vector<std::string> args = options;
    args.push_back("--tsv");
    std::vector<std::string> withOperands = args;
    withOperands.insert(withOperands.end(), request.begin(), request.end());
    const RunResult operands = RunCli(withOperands);
    EXPECT_EQ(operands.out, expected + "\n");
    EXPECT_EQ(operands.exitCode, exitCode);
    EXPECT_EQ(operands.err, "");

    std::string line;
    for (std::size_t i = 0; i < request.size(); ++i) line += (i ? "\t" : "") + request[i];
    const RunResult lines = RunCli(args, line + "\n");
    EXPECT_EQ(lines.out, expected + "\n");
    EXPECT_EQ(lines.exitCode, exitCode);
}

}  // namespace norvane::testing

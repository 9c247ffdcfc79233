// norvane-cli formula --ok: only the candidates that succeeded, and the exit status of "any did".

#include "child_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace norvane {
namespace {

using testing::RunCli;
using testing::RunResult;

// A listing's Reverse Wherigo template: of 10,000 combinations, 955 substitute to three six-digit
// groups and 11 of those pass the check digits.
TEST(CliFormulaOk, OnlySucceededCandidatesAndTheExitStatusOfAnySucceeded)
{
    const std::string wherigo = "C143E0 (B+C+D)70486 25(C-B)(E-D)52";
    const RunResult all = RunCli({"formula", "--tsv", wherigo, "B=0-9", "C=0-9", "D=0-9", "E=0-9"});
    EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 10000);
    EXPECT_EQ(all.exitCode, 1);

    const RunResult ok = RunCli({"formula", "--tsv", "--ok", wherigo, "B=0-9", "C=0-9", "D=0-9", "E=0-9"});
    EXPECT_EQ(std::count(ok.out.begin(), ok.out.end(), '\n'), 11);
    EXPECT_EQ(ok.out.find("ERROR"), std::string::npos);
    EXPECT_EQ(ok.exitCode, 0);
    EXPECT_EQ(ok.err, "");

    // Every line that succeeded without --ok, in the same order.
    std::string succeeded;
    std::size_t start = 0;
    while (start < all.out.size()) {
        const std::size_t end = all.out.find('\n', start);
        const std::string line = all.out.substr(start, end + 1 - start);
        if (line.rfind("ERROR\t", 0) != 0) succeeded += line;
        start = end + 1;
    }
    EXPECT_EQ(ok.out, succeeded);

    // None succeeded: nothing written, exit status 1. One did: its block alone, exit status 0.
    const RunResult none = RunCli({"formula", "--tsv", "--ok", "N 47 1[B/A].000 E 8 00.000", "A=0", "B=1-2"});
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.exitCode, 1);
    const RunResult one = RunCli({"formula", "--ok", "N 47 1[B/A].000 E 8 00.000", "A=0-1", "B=1-2"});
    EXPECT_EQ(one.exitCode, 0);
    EXPECT_EQ(one.out.find("Error"), std::string::npos);
    EXPECT_NE(one.out.find("A=1 B=2"), std::string::npos);
}

}  // namespace
}  // namespace norvane

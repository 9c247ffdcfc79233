// norvane-cli wherigo as users run it: Reverse Wherigo codes read as points with their check
// digits checked, points written as codes, in both output forms.

#include "child_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace norvane {
namespace {

using testing::RunCli;
using testing::RunResult;

// The worked examples of GC Wizard's tests and a published listing, read as codes and written
// back from their points; wrong check digits and texts that are no point fail in place.
TEST(CliWherigo, WorkedExamplesBothWaysInTsv)
{
    struct Case {
        const char* text;
        const char* answer;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"104181 924569 248105",   "104181 924569 248105\t46.21101000,25.59849000\tok"},
        {"580497 850012 847837",   "580497 850012 847837\t-87.08835000,-179.80245000\tok"},
        {"096100 569808 648071",   "096100 569808 648071\t50.66070000,10.98846000\tok"},
        {"809382 480302 325138",   "809382 480302 325138\t42.93138000,-88.03228000\tok"},
        {"104181924569248105",     "104181 924569 248105\t46.21101000,25.59849000\tok"},
        {"104181; 924569; 248105", "104181 924569 248105\t46.21101000,25.59849000\tok"},
        {"580498 850012 847837",   "ERROR\tReverse Wherigo check digits do not match: 580498 850012 847837"},
        // A code's shape is a code here, though the ordinary reading takes these digits as DMS.
        {"000045,000000,000015",   "ERROR\tReverse Wherigo check digits do not match: 000045 000000 000015"},
        {"46.21101, 25.59849",     "104181 924569 248105\t46.21101000,25.59849000\tok"},
        {"-87.08835, -179.80245",  "580497 850012 847837\t-87.08835000,-179.80245000\tok"},
        {"50.6607, 10.98846",      "096100 569808 648071\t50.66070000,10.98846000\tok"},
        {"N 42 55.8828 W 88 01.9368", "809382 480302 325138\t42.93138000,-88.03228000\tok"},
        // Truncated, not rounded: the code reads back as the point it names.
        {"46.2110199, 25.5984999", "104181 924569 248105\t46.21101000,25.59849000\tok"},
        {"hello",                  "ERROR\tCannot parse coords HELLO"},
    };
    // clang-format on
    std::string input;
    std::string expected;
    std::vector<std::string> args = {"wherigo", "--tsv"};
    for (const Case& c : cases) {
        input += std::string(c.text) + "\n";
        expected += std::string(c.answer) + "\n";
        args.push_back(c.text);
    }
    const RunResult lines = RunCli({"wherigo", "--tsv"}, input);
    EXPECT_EQ(lines.out, expected);
    EXPECT_EQ(lines.exitCode, 1);
    const RunResult operands = RunCli(args);
    EXPECT_EQ(operands.out, expected);
    EXPECT_EQ(operands.exitCode, 1);

    const RunResult good = RunCli({"wherigo", "--tsv", "104181 924569 248105", "50.6607, 10.98846"});
    EXPECT_EQ(good.exitCode, 0);
    EXPECT_EQ(good.err, "");
}

TEST(CliWherigo, ReadableFormInTheChosenFormat)
{
    const RunResult r = RunCli({"wherigo", "--format", "dm", "104181 924569 248105",
                                "N 42 55.8828 W 88 01.9368", "580498 850012 847837"});
    EXPECT_EQ(r.out,
              "Code             104181 924569 248105\n"
              "DD MM.MMM        N 46 12.661, E 25 35.909\n"
              "Check digits     ok\n"
              "\n"
              "Coordinate       N 42 55.8828 W 88 01.9368\n"
              "Reverse Wherigo  809382 480302 325138\n"
              "DD MM.MMM        N 42 55.883, W 88 01.937\n"
              "\n"
              "Code             580498 850012 847837\n"
              "Error            Reverse Wherigo check digits do not match: 580498 850012 847837\n");
    EXPECT_EQ(r.exitCode, 1);
}

}  // namespace
}  // namespace norvane

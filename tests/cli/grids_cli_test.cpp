// norvane-cli grids, and the MGRS and Plus code reading of convert, run as users run them.

#include "child_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace norvane {
namespace {

using testing::RunCli;
using testing::RunResult;

// The MGRS and UTM/UPS fields as GeoConvert -m and -u write them (blanks added to MGRS); 180 east
// is 180 west in every notation; the poles fall into the first and last rows. The sixth field, the
// Reverse Wherigo code, comes last so that fields 1-5 stay where scripts cut them.
TEST(CliGrids, TsvFieldsForPolesTheAntimeridianAndNorway)
{
    const std::vector<std::string> texts = {"N 90 E 0", "S 90 E 0", "0, 180",        "0, -180",
                                            "60, 5",    "78, 10",   "S 80.0001 E 10"};
    const std::string expected =
        "Z AH 00000 00000\tn 2000000 2000000\tCFX2X2X2+X2R\tJR09ax09\tupbpbpbpbp\t009100 006000 005000\n"
        "B AN 00000 00000\ts 2000000 2000000\t2F222222+222\tJA00aa00\th000000000\t009200 004000 005000\n"
        "01N AA 66021 00000\t01n 166021 0\t62G22222+222\tAJ00aa00\t8000000000\t010300 000000 806000\n"
        "01N AA 66021 00000\t01n 166021 0\t62G22222+222\tAJ00aa00\t8000000000\t010300 000000 806000\n"
        "32V KM 76979 58157\t32n 276980 6658157\t9FG72222+222\tJP20ma00\tu4et3f8vk6\t006100 007000 009005\n"
        "33X UG 84085 63320\t33n 384085 8663320\tCFCG2222+222\tJQ58aa00\tujz5ex3ybv\t007100 003080 105000\n"
        "B BY 93259 96031\ts 2193260 3096032\t2FFGX2X2+X26\tJA59ax09\th1z0gs3v8u\t000200 801000 006011\n";
    std::string input;
    for (const std::string& text : texts) input += text + "\n";
    const RunResult stdinRun = RunCli({"grids", "--tsv"}, input);
    EXPECT_EQ(stdinRun.out, expected);
    EXPECT_EQ(stdinRun.exitCode, 0);
    EXPECT_EQ(stdinRun.err, "");

    std::vector<std::string> args = {"grids", "--tsv"};
    args.insert(args.end(), texts.begin(), texts.end());
    EXPECT_EQ(RunCli(args).out, expected);
}

TEST(CliGrids, GridReferencesReadAndFailuresAnswerInPlace)
{
    const RunResult r =
        RunCli({"grids", "--tsv"}, "31u dq 48251 11932\nhello\n8FVC9G8F+6X\n95, 10\n31N DQ 48251 11932\n\n");
    EXPECT_EQ(
        r.out,
        "31U DQ 48251 11932\t31n 448252 5411932\t8FW4V75V+7QH\tJN18du55\tu09tunqg9s\t928128 491904 546810\n"
        "ERROR\tCannot parse coords HELLO\n"
        "32T MT 64130 45898\t32n 464130 5245898\t8FVC9G8F+6XG\tJN47gi27\tu0qj3yxsmk\t504146 234573 091658\n"
        "ERROR\tCannot parse coords 95, 10\n"
        "ERROR\tCannot parse coords 31N DQ 48251 11932: Block DQ not in zone/band 31N\n"
        "\n");  // a blank line is copied, as for every command
    EXPECT_EQ(r.exitCode, 1);
}

TEST(CliGrids, ReadableFormLabelsEachNotation)
{
    const RunResult r = RunCli({"grids", "n 47 12.5 w 122 30"});
    EXPECT_EQ(r.out,
              "Coordinate       N 47 12.5 W 122 30\n"
              "MGRS             10T ET 37864 28437\n"
              "UTM/UPS          10n 537865 5228437\n"
              "Plus code        84VV6G52+82J\n"
              "Maidenhead       CN87sf00\n"
              "Geohash          c22us6n0rp\n"
              "Reverse Wherigo  352327 409010 001832\n");
    EXPECT_EQ(r.exitCode, 0);
}

// convert keeps its eleven fields and reads an MGRS reference and a full Plus code as such; a
// short Plus code is refused with the reason (it once read as UTM zone 9, band G).
TEST(CliGrids, ConvertReadsGridReferencesAndKeepsItsFields)
{
    const RunResult r = RunCli({"convert", "--tsv", "31U DQ 48251 11932", "8fvc9g8f+6x"});
    EXPECT_EQ(r.out,
              "31U DQ 48251 11932\t48.85819838\t2.29449600\t48.85819838,2.29449600\t"
              "N 48 51.492\tE 2 17.670\tN 48 51.492, E 2 17.670\tN 48 51 29.51\tE 2 17 40.19\t"
              "N 48 51 29.51, E 2 17 40.19\t31U E 448251 N 5411933\n"
              "8FVC9G8F+6X\t47.36556250\t8.52493750\t47.36556250,8.52493750\t"
              "N 47 21.934\tE 8 31.496\tN 47 21.934, E 8 31.496\tN 47 21 56.03\tE 8 31 29.78\t"
              "N 47 21 56.03, E 8 31 29.78\t32T E 464130 N 5245898\n");
    EXPECT_EQ(r.exitCode, 0);
    const RunResult shortCode = RunCli({"convert", "--tsv", "9G8F+6X"});
    EXPECT_EQ(
        shortCode.out,
        "ERROR\tCannot parse coords 9G8F+6X: a short Plus code needs its full form (such as 8FVC9G8F+6X)\n");
    EXPECT_EQ(shortCode.exitCode, 1);
}

}  // namespace
}  // namespace norvane

// norvane-cli's --gpx, --csv and --names, and GPX documents as input, run as users run them;
// every GPX output validated against the GPX 1.1 schema with xmllint.

#include "child_process.h"
#include "gpx_schema.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace norvane {
namespace {

using testing::RunCli;
using testing::RunResult;
using testing::ValidGpx;

// Starts norvane-cli as a child process and compares its output and exit status with literal text,
// both for points written as GPX or CSV and for GPX documents read as requests. Arguments and
// standard input go through RunCli; RunShell takes over where the timing of bytes in a pipe
// matters. GPX output is checked against the schema and then read with Names, a plain text search
// that relies on well-formed markup. Exit status 1 means that some request failed, 2 that an
// option or a document was refused. The tests share only the fixture directory, so their order
// does not matter.
const std::string Fixtures = NORVANE_SOURCE_DIR "/tests/exchange/fixtures/";

std::string ReadText(const std::string& path)
{
    // Binary mode hands the bytes over unchanged, so a document piped in by a test is the same one
    // that -i reads from disk.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a shell command line (a pipeline into norvane-cli, named $CLI there) and returns its
// standard output and exit status.
RunResult RunShell(const std::string& command)
{
    RunResult result;
    // The shell itself expands $CLI, so the variable needs no export. Only standard output comes
    // through the pipe; standard error stays that of the test process.
    FILE* pipe = ::popen(("CLI='" NORVANE_CLI_PATH "'; " + command).c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    // Appending by length keeps NUL bytes, and the loop ends when fread returns 0, at the end of
    // the output or on a read error.
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.out.append(buffer, got);
    const int status = ::pclose(pipe);
    // A shell reports the status of the last command in a pipeline, so norvane-cli must stand last
    // in the command for its exit status to arrive here. A shell ended by a signal has no exit
    // status and gives -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// `text` (ASCII) as UTF-16 with its byte order mark.
std::string Utf16(const std::string& text, bool littleEndian)
{
    // Neither mark contains a NUL byte, so building the string from a literal does not cut it
    // short.
    std::string out = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char c : text) {
        // An ASCII character is its own code unit with a zero high byte: 'A' becomes 41 00 in
        // little-endian order and 00 41 in big-endian order.
        out += littleEndian ? c : '\0';
        out += littleEndian ? '\0' : c;
    }
    return out;
}

// The text of every <name> element, in order.
std::vector<std::string> Names(const std::string& document)
{
    std::vector<std::string> names;
    // Only the bare tag matches, not one with attributes. Entities are left as they stand, so
    // callers compare with the escaped text.
    for (std::size_t at = document.find("<name>"); at != std::string::npos;
         at = document.find("<name>", at)) {
        // Steps over the six characters of "<name>". The next search then starts behind this tag,
        // which is what lets the loop advance even when the name is empty.
        at += 6;
        names.push_back(document.substr(at, document.find("</name>", at) - at));
    }
    return names;
}

TEST(CliExchange, GpxOfEveryPointCommandIsValidAndNamesItsPoints)
{
    const RunResult convert =
        RunCli({"convert", "--gpx", "N 47 12.5 W 122 30", "hello", "S 33 51.408 E 151 12.918"});
    // One failed request out of three sets the status to 1, yet the other two are still written.
    // The third request becomes P2, so the numbers count written points and not requests.
    EXPECT_EQ(convert.exitCode, 1);
    EXPECT_EQ(convert.err, "norvane-cli: request 2: Cannot parse coords HELLO\n");
    EXPECT_TRUE(ValidGpx(convert.out)) << convert.out;
    EXPECT_EQ(Names(convert.out), (std::vector<std::string>{"P1", "P2"}));
    // 12.5 minutes are 12.5 / 60 = 0.208333333 degrees, and west is negative: 122 degrees 30
    // minutes gives -122.5.
    EXPECT_NE(convert.out.find("<wpt lat=\"47.208333333\" lon=\"-122.500000000\">"), std::string::npos);
    EXPECT_NE(convert.out.find("<desc>N 47 12.5 W 122 30</desc>"), std::string::npos);
    EXPECT_NE(convert.out.find("creator=\"Norvane "), std::string::npos);

    // With X=380 the bracket gives 850 - 760 = 90, padded to 090 to fill the three places written
    // in the template. Y+1 = 3 makes the minutes 53, and Z*3 is 3 or 9, so the two candidates end
    // in .300 and .900.
    const RunResult formula =
        RunCli({"formula", "--gpx", "N 53 08.(850-2*X) E 9 5[Y+1].[Z*3]00", "X=380", "Y=2", "Z=1,3"});
    EXPECT_EQ(formula.exitCode, 0) << formula.err;
    EXPECT_TRUE(ValidGpx(formula.out)) << formula.out;
    EXPECT_EQ(Names(formula.out), (std::vector<std::string>{"X=380 Y=2 Z=1", "X=380 Y=2 Z=3"}));
    EXPECT_NE(formula.out.find("<desc>N 53 08.090 E 9 53.300 ((850-2*X) padded to 090)</desc>"),
              std::string::npos)
        << formula.out;

    // The element type is spelled out for the first request only: the list type is deduced from
    // it, and the plain braces after it convert to the same vector type.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"project", "--gpx", "--units", "km", "N 47 36.5 W 122 20.5", "10", "45"},
          {"datum", "--gpx", "--from", "NAD27", "--to", "WGS-84", "N 47 36.5 W 122 20.5"},
          {"circles", "--gpx", "47.375, 8.545", "900", "47.377, 8.558", "700"},
          {"centroid", "--gpx", "47.375, 8.545", "47.385, 8.565", "47.365, 8.57"}}) {
        const RunResult r = RunCli(args);
        EXPECT_EQ(r.exitCode, 0) << args[0] << r.err;
        EXPECT_TRUE(ValidGpx(r.out)) << r.out;
        // Circles and centroid write two points for these requests, the other commands one. The ||
        // binds tighter than the ?:, so both names select 2.
        EXPECT_EQ(Names(r.out).size(), args[0] == "circles" || args[0] == "centroid" ? 2u : 1u) << r.out;
    }
}

TEST(CliExchange, CsvRowsQuoteWhatNeedsIt)
{
    const RunResult r = RunCli({"convert", "--csv"}, "N 47 12.5 W 122 30\n# a comment\n47.5, 8.25\n");
    // The comment line takes no number, so the coordinate after it is P2. Its description holds a
    // comma and must be quoted, while the first one has none and stays bare. Rows end in CR LF.
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "name,lat,lon,desc\r\n"
              "P1,47.208333333,-122.500000000,N 47 12.5 W 122 30\r\n"
              "P2,47.500000000,8.250000000,\"47.5, 8.25\"\r\n");
}

TEST(CliExchange, GpxInputIsOneRequestPerWaypointWithItsName)
{
    // From a file and from a pipe alike; the name leads each line with --names.
    const std::string document = ReadText(Fixtures + "gc_gpx10_groundspeak.gpx");
    for (const RunResult& r :
         {RunCli({"convert", "--tsv", "--names", "-i", Fixtures + "gc_gpx10_groundspeak.gpx"}),
          RunCli({"convert", "--tsv", "--names"}, document)}) {
        EXPECT_EQ(r.exitCode, 1) << r.err;  // the waypoint without coordinates
        std::istringstream lines(r.out);
        std::vector<std::string> heads;
        // Keeps a line up to its second TAB: the inner find gives the first one and the outer
        // search starts behind it. A line without a TAB is kept whole, because npos + 1 wraps to 0
        // and the search finds nothing. The last waypoint has no name, so its line starts with an
        // empty field.
        for (std::string line; std::getline(lines, line);)
            heads.push_back(line.substr(0, line.find('\t', line.find('\t') + 1)));
        EXPECT_EQ(heads,
                  (std::vector<std::string>{"GC1A2B3\tN 47.208333 W 122.5", "GC4XYZ\tS 33.8568 E 151.2153",
                                            "PK1A2B3\tERROR", "R1\tN 48.0 E 11.5", "\tN 48.1 E 11.6"}))
            << r.out;
        EXPECT_NE(r.out.find("PK1A2B3\tERROR\tNo coordinates\n"), std::string::npos);
    }
    // Without --names the lines are the command's own; into GPX the waypoints keep their names.
    const RunResult plain = RunCli({"checksum", "--tsv", "-i", Fixtures + "gc_gpx10_groundspeak.gpx"});
    // Looks at the first line only, where the GC code of the first waypoint would lead if names
    // were written without being asked for.
    EXPECT_EQ(plain.out.substr(0, plain.out.find('\n')).find("GC"), std::string::npos);
    const RunResult gpx = RunCli(
        {"datum", "--gpx", "--from", "NAD27", "--to", "WGS-84", "-i", Fixtures + "gsak_gpx11_prefixed.gpx"});
    EXPECT_TRUE(ValidGpx(gpx.out)) << gpx.out;
    // The expected names are in escaped form because Names does not decode entities; letters
    // outside ASCII are written as UTF-8 and not as character references.
    EXPECT_EQ(Names(gpx.out),
              (std::vector<std::string>{"Tor &lt;Ost&gt; &quot;Süd&quot; &amp; &apos;Nord&apos; — 東",
                                        "South Poleé", "On the equator"}));
    EXPECT_EQ(gpx.exitCode, 1);
}

// Standard input is GPX by what a document starts with (after a byte order mark and white
// space, "<?xml" or "<gpx"), however its bytes arrive: in pieces a second apart, after a blank
// line, a lone mark or 4096 blanks. Text that starts with "<" stays text.
TEST(CliExchange, GpxOnStandardInputIsToldByItsStartHoweverItArrives)
{
    const std::string fixture = "'" + Fixtures + "gc_gpx10_groundspeak.gpx'";
    const RunResult expected = RunShell("\"$CLI\" convert --tsv --names -i " + fixture);
    // These are assertions because the result is the reference for every delivery below: with an
    // empty or failed reference the comparisons would prove nothing.
    ASSERT_EQ(expected.exitCode, 1);
    ASSERT_NE(expected.out.find("GC1A2B3\tN 47.208333 W 122.5"), std::string::npos) << expected.out;
    // The doubled backslashes leave the escapes to the shell's printf; \357\273\277 is the UTF-8
    // byte order mark EF BB BF in octal. Each sleep lets the bytes before it arrive in a read of
    // their own.
    for (const char* before :
         {"printf '\\n'; sleep 0.3", "printf '\\357\\273\\277'; sleep 0.3", "printf '%4096s' ''",
          "printf '<'; sleep 0.3; printf '?xml'; sleep 0.3; printf ' '"}) {
        SCOPED_TRACE(before);
        // The pieces '<', '?xml' and ' ' already make up the first six bytes of the document, so
        // tail goes on from the seventh. The other openings are extra bytes in front of the whole
        // file.
        const std::string rest = std::string(before).find("xml") != std::string::npos
                                     ? "tail -c +7 " + fixture  // the file from its declaration's version
                                     : "cat " + fixture;
        const RunResult r =
            RunShell("(" + std::string(before) + "; " + rest + ") | \"$CLI\" convert --tsv --names");
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, expected.out);
    }

    const RunResult text = RunCli({"convert", "--tsv"}, "<47.5, 8.25>\n48, 9\n");
    EXPECT_EQ(text.exitCode, 0) << text.err;
    // The first field is "47.5, 8.25", ten characters, followed by the TAB: the angle brackets of
    // the input do not come back.
    EXPECT_EQ(text.out.substr(0, 11), "47.5, 8.25\t");
    EXPECT_NE(text.out.find("\n48, 9\t"), std::string::npos) << text.out;
}

// UTF-16 documents (by their byte order mark) and the single-byte encodings a declaration names.
TEST(CliExchange, GpxInputInUtf16AndWindows1252)
{
    const std::string body = "\n<gpx><wpt lat=\"47.5\" lon=\"8.25\"><name>GC1</name></wpt></gpx>\n";
    for (const bool littleEndian : {true, false}) {
        const RunResult r = RunCli({"convert", "--tsv", "--names"},
                                   Utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + body, littleEndian));
        EXPECT_EQ(r.exitCode, 0) << r.err;
        // "GC1" and its TAB fill positions 0 to 3, so searching from 4 finds the end of the
        // coordinate field.
        EXPECT_EQ(r.out.substr(0, r.out.find('\t', 4)), "GC1\tN 47.5 E 8.25") << littleEndian;
    }
    for (const char* encoding : {"windows-1252", "ISO-8859-15"}) {
        // Byte E9 is é in both encodings and must come out as the UTF-8 pair C3 A9. The hex escape
        // ends at '<', which is not a hex digit.
        const RunResult r =
            RunCli({"convert", "--csv"}, std::string("<?xml version=\"1.0\" encoding=\"") + encoding +
                                             "\"?>\n<gpx><wpt lat=\"-33.5\" lon=\"8.25\"><name>Caf\xE9</name>"
                                             "</wpt></gpx>\n");
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, "name,lat,lon,desc\r\nCaf\xC3\xA9,-33.500000000,8.250000000,S 33.5 E 8.25\r\n");
    }
}

// CSV text fields that a spreadsheet would run stay text; bytes that are not UTF-8 become U+FFFD
// as in GPX; numbers stay numbers.
TEST(CliExchange, CsvKeepsFormulasAndBrokenBytesOut)
{
    const RunResult broken = RunCli({"convert", "--csv", "N 47\xB0 12.5 W 122 30"});
    EXPECT_EQ(broken.exitCode, 0) << broken.err;
    // A lone B0 is not valid UTF-8, yet the coordinate is still read, and only the description
    // shows the replacement character, EF BF BD in UTF-8.
    EXPECT_EQ(broken.out,
              "name,lat,lon,desc\r\nP1,47.208333333,-122.500000000,N 47\xEF\xBF\xBD 12.5 W 122 30\r\n");

    const RunResult formula = RunCli(
        {"convert", "--csv"},
        "<gpx><wpt lat='-33.5' lon='8.25'><name>=HYPERLINK(\"http://example.invalid\",\"x\")</name></wpt>"
        "<wpt lat='1' lon='2'><name>@SUM(A1)</name></wpt></gpx>");
    EXPECT_EQ(formula.exitCode, 0) << formula.err;
    // A leading = or @ gets an apostrophe in front and the field is quoted, even "@SUM(A1)", which
    // has no comma or quote in it. Inner quotes are doubled. The latitude starts with a minus sign
    // but is a number, so it gets neither.
    EXPECT_EQ(formula.out,
              "name,lat,lon,desc\r\n"
              "\"'=HYPERLINK(\"\"http://example.invalid\"\",\"\"x\"\")\",-33.500000000,8.250000000,S 33.5 E "
              "8.25\r\n"
              "\"'@SUM(A1)\",1.000000000,2.000000000,N 1 E 2\r\n");
}

TEST(CliExchange, RefusedDocumentsAndOptionsAreUsageErrors)
{
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"convert", "--tsv", "-i", Fixtures + "malformed.gpx"},
         "norvane-cli: '" + Fixtures + "malformed.gpx' line 4: malformed XML: mismatched tag\n"},
        {{"grids", "-i", Fixtures + "entity_expansion.gpx"},
         "norvane-cli: '" + Fixtures + "entity_expansion.gpx' line 3: entity declarations are not allowed\n"},
        {{"convert", "--tsv", "-i", Fixtures + "undeclared_entity_external_dtd.gpx"},
         "norvane-cli: '" + Fixtures +
             "undeclared_entity_external_dtd.gpx' line 4: undefined entity &y; (no DTD is read)\n"},
        {{"convert", "-i", Fixtures + "not_gpx.kml"},
         "norvane-cli: '" + Fixtures + "not_gpx.kml' line 2: not a GPX document: its root element is kml\n"},
        {{"convert", "--gpx", "--csv", "1, 2"},
         "norvane-cli: --gpx and --csv: choose one (see norvane-cli convert --help)\n"},
        {{"convert", "--gpx", "--tsv", "1, 2"},
         "norvane-cli: --gpx and --csv write no --tsv lines: choose one (see norvane-cli convert --help)\n"},
    };
    for (const Case& c : cases) {
        const RunResult r = RunCli(c.args);
        // The third argument labels a failure, so every case needs at least three.
        EXPECT_EQ(r.exitCode, 2) << c.args[2];
        EXPECT_EQ(r.err, c.err);
    }
    // The answers before the fault are kept.
    const RunResult r = RunCli({"convert", "--tsv", "-i", Fixtures + "malformed.gpx"});
    EXPECT_EQ(r.out.substr(0, r.out.find('\t')), "N 47.5 E 8.25");
}

}  // namespace
}  // namespace norvane

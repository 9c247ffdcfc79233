// norvane-cli: the page calculations for scripts and batches. Operands are requests;
// without operands standard input is read, one request per line. Every request is answered
// in input order, a failed one in place, so output lines stay aligned with input lines.

#include "calc/choice_table.h"
#include "calc/datum_choices.h"
#include "calc/distance_units.h"
#include "calc/geodesic_methods.h"
#include "calc/point_formats.h"
#include "cli/geometry_commands.h"
#include "cli/line_reader.h"
#include "cli/output_buffer.h"
#include "cli/parallel_answers.h"
#include "cli/requests.h"
#include "norvane_release.h"

#include <CLI/CLI.hpp>

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>

#include <unistd.h>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace norvane {
namespace {

constexpr int ExitOk = 0;
constexpr int ExitFailedRequest = 1;
constexpr int ExitUsage = 2;

// What an option's help and its usage error list: the table's names joined by `separator`
// and its index range.
template <typename Row, std::size_t N>
std::string NamesOrRange(const std::array<Row, N>& table, const char* separator)
{
    return JoinedCliNames(table, separator) + " or 0-" + std::to_string(N - 1);
}

template <typename Row, std::size_t N>
std::string OptionHelp(const char* what, const std::array<Row, N>& table, const char* separator)
{
    return std::string(what) + ": " + JoinedCliNames(table, separator) + ", or 0-" + std::to_string(N - 1) +
           " (default " + table[0].cliName + ")";
}

// One line on standard error: what is wrong, then, once, what to do about it when the message
// itself does not say.
int UsageError(const std::string& message, const std::string& hint = "see norvane-cli --help")
{
    if (hint.empty()) {
        std::fprintf(stderr, "norvane-cli: %s\n", message.c_str());
    } else {
        std::fprintf(stderr, "norvane-cli: %s (%s)\n", message.c_str(), hint.c_str());
    }
    return ExitUsage;
}

// The refusal of a datum name, with the names nearest to it.
int UnknownDatum(const char* option, const std::string& text)
{
    const std::vector<int> nearest = NearestDatumChoices(text, 3);
    std::string names;
    for (std::size_t i = 0; i < nearest.size(); ++i) {
        if (i != 0) names += i + 1 == nearest.size() ? " or " : ", ";
        names += '\'';
        names += DatumChoiceName(nearest[i]);
        names += '\'';
    }
    return UsageError(std::string(option) + ": no datum is named '" + text + "'; nearest: " + names,
                      "norvane-cli datums lists all " + std::to_string(DatumChoiceCount()));
}

// A file opened for --input, closed when it goes.
struct FileDescriptor {
    FileDescriptor() = default;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd >= 0) ::close(fd);
    }
    int fd = -1;
};

// Where the requests come from when there are no operands.
struct Input {
    int fd = 0;
    std::string name = "standard input";
};

void FlushOutput(void* out)
{
    static_cast<OutputBuffer*>(out)->Flush();
}

// Before the reader may wait for input, everything read so far is answered and written.
void DrainAndFlush(void* answers)
{
    static_cast<ParallelAnswers*>(answers)->DrainAndFlush();
}

// Threads besides the main one for batch answering: one per further processor this process may
// run on (taskset and container limits count), at most three.
unsigned Workers()
{
    unsigned processors = std::thread::hardware_concurrency();
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        processors = static_cast<unsigned>(CPU_COUNT(&allowed));
    }
    if (processors <= 1) return 0;
    return processors - 1 < 3 ? processors - 1 : 3;
}

// Tells a person at a terminal what to type; scripts never see it.
void Greet(Command command, int fd)
{
    if (!::isatty(fd) || !::isatty(2)) return;
    const char* what = "one coordinate text";
    switch (command) {
        case Command::Distance: what = "two coordinate texts separated by a TAB"; break;
        case Command::Project: what = "start point, distance and bearing separated by TABs"; break;
        case Command::Waypoint: what = "one waypoint code or number"; break;
        case Command::Formula: what = "a template and its values (A=2 B=0-9) separated by a TAB"; break;
        case Command::Geometry: what = "the inputs separated by TABs"; break;
        default: break;
    }
    std::fprintf(stderr, "Type %s per line and press Enter; Ctrl+D ends.\n", what);
}

int RunRequests(const RequestSettings& settings, const std::vector<std::string>& operands, const Input& input)
{
    OutputBuffer out(1);
    RequestWriter writer(settings, out);
    const bool terminal = ::isatty(1) != 0;
    writer.SetBlankLineAfterBlocks(terminal);
    bool allSucceeded = true;

    if (!operands.empty()) {
        const std::size_t count = FieldCount(settings);
        for (std::size_t i = 0; i + count <= operands.size(); i += count) {
            allSucceeded = writer.Answer(&operands[i]) && allSucceeded;
        }
    } else if (unsigned workers = settings.tsv && !terminal ? Workers() : 0; workers > 0) {
        // A batch into a file or pipe: lines are answered in shares on all processors. With one
        // processor the plain loop below answers the same lines without queueing them.
        Greet(settings.command, input.fd);
        ParallelAnswers answers(settings, out, workers);
        LineReader reader(input.fd, DrainAndFlush, &answers);
        std::string line;
        while (reader.Next(line) && !out.Failed()) answers.Add(line, reader.TooLong());
        answers.Drain();
        allSucceeded = answers.AllSucceeded();
        if (reader.Failed()) {
            std::fprintf(stderr, "norvane-cli: cannot read %s\n", input.name.c_str());
            allSucceeded = false;
        }
    } else {
        Greet(settings.command, input.fd);
        LineReader reader(input.fd, FlushOutput, &out);
        std::string line;
        while (reader.Next(line)) {
            if (reader.TooLong()) {
                writer.AnswerTooLong();
                allSucceeded = false;
            } else {
                allSucceeded = writer.AnswerLine(line) && allSucceeded;
            }
            if (terminal) out.Flush();
            if (out.Failed()) break;
        }
        if (reader.Failed()) {
            std::fprintf(stderr, "norvane-cli: cannot read %s\n", input.name.c_str());
            allSucceeded = false;
        }
    }
    out.Flush();
    if (out.Failed()) {
        std::fprintf(stderr, "norvane-cli: cannot write standard output\n");
        return ExitFailedRequest;
    }
    return allSucceeded ? ExitOk : ExitFailedRequest;
}

int ListDatums()
{
    OutputBuffer out(1);
    for (std::size_t i = 0; i < DatumChoiceCount(); ++i) {
        out.AppendInt(static_cast<long long>(i));
        out.Append('\t');
        out.Append(DatumChoiceName(static_cast<int>(i)));
        out.Append('\n');
    }
    out.Flush();
    return out.Failed() ? ExitFailedRequest : ExitOk;
}

int Main(int argc, char** argv)
{
    CLI::App app{
        "Norvane's coordinate calculations for scripts and batches.\n"
        "Each operand (or, without operands, each line of standard input) is one request.",
        "norvane-cli"};
    app.set_version_flag("--version", std::string("norvane-cli ") + NorvaneVersion);
    app.require_subcommand(1);
    app.footer(
        "Exit status: 0 all requests answered, 1 some request failed, 2 usage error.\n"
        "Run norvane-cli COMMAND --help for a command's options and an example.\n");

    bool tsv = false;
    bool bare = false;
    std::string inputPath;
    std::vector<std::string> operands;
    std::string units = DistanceUnits[0].cliName;
    std::string method = GeodesicMethods[0].cliName;
    std::string format = PointFormats[0].cliName;
    std::string from;
    std::string to;
    // The units are listed with blanks, the other choices with commas, as they always were.
    const char* unitSeparator = " ";
    const char* nameSeparator = ", ";
    const char* tsvHelp = "one TAB-separated line per request; failures as ERROR<TAB>message";
    // What every command that answers requests offers, first in its option list.
    const auto requestOptions = [&](CLI::App* command) {
        command->add_flag("--tsv", tsv, tsvHelp);
        command->add_flag("--bare", bare, "--tsv with bare number fields: no unit text, no degree sign");
        command
            ->add_option("-i,--input", inputPath,
                         "read the requests from FILE, one a line (- is standard input)")
            ->type_name("FILE");
    };
    const std::string unitsHelp = OptionHelp("unit", DistanceUnits, unitSeparator);
    const std::string methodHelp = OptionHelp("method", GeodesicMethods, nameSeparator);
    const std::string formatHelp = OptionHelp("result notation", PointFormats, nameSeparator);
    const std::string datumRange = "index 0-" + std::to_string(DatumChoiceCount() - 1);

    CLI::App* convert =
        app.add_subcommand("convert",
                           "A coordinate text in every notation: degrees, degrees and minutes, "
                           "degrees minutes seconds, UTM");
    requestOptions(convert);
    convert->add_option("TEXT", operands, "coordinate texts, one request each")->type_name("");
    convert->footer(
        "Example:\n  norvane-cli convert 'N 47 12.5 W 122 30.0'\n"
        "  printf 'N 47 12.5 W 122 30.0\\n47.5, 8.25\\n' | norvane-cli convert --tsv\n"
        "--tsv fields: normalised text, LatDeg, LonDeg, Deg, LatDegMin, LonDegMin, "
        "DegMin, LatDegMinSec, LonDegMinSec, DegMinSec, Utm\n");

    CLI::App* distance =
        app.add_subcommand("distance", "Distance and forward and reverse azimuths between two points");
    requestOptions(distance);
    distance->add_option("--units", units, unitsHelp)->type_name("U");
    distance->add_option("--method", method, methodHelp)->type_name("M");
    distance->add_option("P1 P2", operands, "the two points; without them, lines P1<TAB>P2")->type_name("");
    distance->footer(
        "Example:\n  norvane-cli distance --units km 'N 47 36.5 W 122 20.5' "
        "'N 45 31.0 W 122 40.8'\n"
        "--tsv fields: distance, forward azimuth, reverse azimuth\n");

    CLI::App* project = app.add_subcommand(
        "project", "The point reached from a start point along a bearing after a distance");
    requestOptions(project);
    project->add_option("--units", units, unitsHelp)->type_name("U");
    project->add_option("--method", method, methodHelp)->type_name("M");
    project->add_option("--format", format, formatHelp)->type_name("F");
    project
        ->add_option("START DIST BEARING", operands,
                     "start point, distance, bearing; without them, lines "
                     "START<TAB>DIST<TAB>BEARING")
        ->type_name("");
    project->footer(
        "Example:\n  norvane-cli project --units km --format deg "
        "'N 47 36.5 W 122 20.5' 10 '45'\n"
        "--tsv field: the projected point\n");

    CLI::App* datum =
        app.add_subcommand("datum", "A point moved from one geodetic datum to another (Molodensky)");
    requestOptions(datum);
    const std::string datumHelp = datumRange + " or name (see datums; case, blanks, - and _ aside)";
    datum->add_option("--from", from, "source datum: " + datumHelp)->type_name("D")->required();
    datum->add_option("--to", to, "target datum: " + datumHelp)->type_name("D")->required();
    datum->add_option("TEXT", operands, "coordinate texts on the source datum, one request each")
        ->type_name("");
    datum->footer(
        "Example:\n  norvane-cli datum --from NAD27 --to WGS-84 'N 47 36.5 W 122 20.5'\n"
        "--tsv field: the point on the target datum (DD MM.MMM)\n");

    CLI::App* datums = app.add_subcommand("datums", "The datum catalogue: index TAB name");
    datums->footer("Example:\n  norvane-cli datums | grep NAD\n");

    CLI::App* waypoint =
        app.add_subcommand("waypoint", "Geocache waypoint codes to numbers and numbers to codes");
    requestOptions(waypoint);
    waypoint->add_option("INPUT", operands, "codes (with or without GC) or decimal numbers")->type_name("");
    waypoint->footer(
        "Example:\n  norvane-cli waypoint GC1A 65536\n"
        "--tsv fields: upper-cased input, code, number (both empty for no number)\n");

    CLI::App* checksum = app.add_subcommand(
        "checksum", "Digit sums and digital roots of a coordinate text and its two halves");
    requestOptions(checksum);
    checksum->add_option("TEXT", operands, "coordinate texts, one request each")->type_name("");
    checksum->footer(
        "Example:\n  norvane-cli checksum 'N 47 36.5 W 122 20.5'\n"
        "--tsv fields: entire, latitude, longitude checksums, then their digital "
        "roots\n");

    CLI::App* grids = app.add_subcommand(
        "grids", "A coordinate text as MGRS, UTM/UPS, Plus code, Maidenhead locator and geohash");
    requestOptions(grids);
    grids
        ->add_option("TEXT", operands,
                     "coordinate texts (MGRS and full Plus codes too), one "
                     "request each")
        ->type_name("");
    grids->footer(
        "Example:\n  norvane-cli grids '31U DQ 48251 11932' 8FVC9G8F+6X 'N 47 12.5 W 122 30'\n"
        "--tsv fields: MGRS (1 m), UTM/UPS (zone and n/s, easting, northing in m), "
        "Plus code (11 digits), Maidenhead (8 characters), geohash (10 characters)\n");

    CLI::App* formula =
        app.add_subcommand("formula",
                           "A puzzle template's letters and bracketed sums replaced by values, every "
                           "combination of value ranges read as a coordinate");
    requestOptions(formula);
    formula->add_option("--format", format, formatHelp)->type_name("F");
    formula
        ->add_option("TEMPLATE ASSIGNMENT", operands,
                     "the template, then values such as A=2 B=1-4 C=0,2,7 D=2-8/2; without "
                     "them, lines TEMPLATE<TAB>ASSIGNMENTS")
        ->type_name("");
    formula->footer(
        "Examples:\n"
        "  norvane-cli formula 'N 47 1A.BCD E 008 2E.FGH' A=2 B=3 C=4 D=5 E=6 F=7 G=8 H=9\n"
        "  printf 'N 53 08.(850-2*X) E 9 5[Y+1].[Z*3]00\\tX=380 Y=2 Z=1-3\\n' | "
        "norvane-cli formula --tsv\n"
        "--tsv fields: assignments, substituted template, point, warnings (joined by '; '); "
        "one line per candidate, a failed one of a range as ERROR<TAB>assignments: message\n");

    const GeometryCommands geometry(app, requestOptions, operands);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Pointed at the help of the command given, where there is one.
        const std::vector<CLI::App*> given = app.get_subcommands();
        return UsageError(e.what(), given.empty()
                                        ? "see norvane-cli --help"
                                        : "see norvane-cli " + given.front()->get_name() + " --help");
    }

    if (datums->parsed()) return ListDatums();

    RequestSettings settings;
    settings.tsv = tsv || bare;
    settings.bare = bare;
    if (convert->parsed()) {
        settings.command = Command::Convert;
    } else if (distance->parsed()) {
        settings.command = Command::Distance;
    } else if (project->parsed()) {
        settings.command = Command::Project;
    } else if (datum->parsed()) {
        settings.command = Command::Datum;
    } else if (waypoint->parsed()) {
        settings.command = Command::Waypoint;
    } else if (grids->parsed()) {
        settings.command = Command::Grids;
    } else if (formula->parsed()) {
        settings.command = Command::Formula;
    } else if (geometry.Parsed()) {
        settings.command = Command::Geometry;
    } else {
        settings.command = Command::Checksum;
    }

    if (!ReadChoice(DistanceUnits, units, settings.units)) {
        return UsageError(
            "--units: unknown unit '" + units + "'; use " + NamesOrRange(DistanceUnits, unitSeparator), "");
    }
    if (!ReadChoice(GeodesicMethods, method, settings.method)) {
        return UsageError(
            "--method: unknown method '" + method + "'; use " + NamesOrRange(GeodesicMethods, nameSeparator),
            "");
    }
    if (!ReadChoice(PointFormats, format, settings.format)) {
        return UsageError(
            "--format: unknown format '" + format + "'; use " + NamesOrRange(PointFormats, nameSeparator),
            "");
    }
    if (settings.command == Command::Datum) {
        if (!ReadDatumChoice(from, settings.sourceDatum)) return UnknownDatum("--from", from);
        if (!ReadDatumChoice(to, settings.targetDatum)) return UnknownDatum("--to", to);
    }
    if (settings.command == Command::Formula && !operands.empty()) {
        // One request: the template, and the assignments joined as one text.
        std::string assignments;
        for (std::size_t i = 1; i < operands.size(); ++i) {
            if (i > 1) assignments += ' ';
            assignments += operands[i];
        }
        operands.resize(2);
        operands[1] = assignments;
    }
    if (settings.command == Command::Geometry) {
        std::string error, hint;
        if (!geometry.Prepare(settings, operands, error, hint)) return UsageError(error, hint);
    }
    const std::size_t count = FieldCount(settings.command);
    if (settings.command != Command::Formula && count > 1 && !operands.empty() && operands.size() != count) {
        return UsageError(
            std::string(settings.command == Command::Distance ? "distance takes two points (P1 P2)"
                                                              : "project takes START DIST BEARING") +
                " or none to read lines",
            std::string("see norvane-cli ") +
                (settings.command == Command::Distance ? "distance" : "project") + " --help");
    }

    Input input;
    FileDescriptor file;
    if (!inputPath.empty()) {
        if (!operands.empty()) {
            return UsageError("requests come either as operands or from --input, not both", "");
        }
        if (inputPath != "-") {
            file.fd = ::open(inputPath.c_str(), O_RDONLY | O_CLOEXEC);
            struct stat status;
            if (file.fd < 0) {
                return UsageError("--input: cannot open '" + inputPath + "': " + std::strerror(errno), "");
            }
            if (::fstat(file.fd, &status) == 0 && S_ISDIR(status.st_mode)) {
                return UsageError("--input: '" + inputPath + "' is a folder, not a file", "");
            }
            input.fd = file.fd;
            input.name = "'" + inputPath + "'";
        }
    }
    return RunRequests(settings, operands, input);
}

}  // namespace
}  // namespace norvane

int main(int argc, char** argv)
{
    return norvane::Main(argc, argv);
}

// norvane-cli find: the whole input read as one text, every finding written on a line.

#include "cli/find_command.h"

#include "calc/find_calc.h"
#include "calc/point_formats.h"
#include "cli/command_line.h"
#include "cli/exchange_run.h"
#include "cli/output_buffer.h"
#include "cli/point_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

namespace norvane {

namespace {

// Reads all of `path` ("-" or "" for standard input) into `text`; false with `error` set when it
// cannot be read.
bool ReadAll(const std::string& path, std::string& text, std::string& error)
{
    const bool standardInput = path.empty() || path == "-";
    std::FILE* file = standardInput ? stdin : std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        error = "--input: cannot open '" + path + "': " + std::strerror(errno);
        return false;
    }
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    if (!standardInput) std::fclose(file);
    if (failed) {
        error = "cannot read " + (standardInput ? std::string("standard input") : "'" + path + "'");
        return false;
    }
    return true;
}

bool Given(const CLI::App& command, const char* option)
{
    const CLI::Option* given = command.get_option_no_throw(option);
    return given != nullptr && given->count() > 0;
}

// --gpx and --csv: every coordinate found, in text order, named P1, P2, ... and described by the
// text as found; formulas and geocache codes are no points and are left out.
int WriteFoundPoints(const FindCalcResult& result, PointFileFormat format)
{
    OutputBuffer out(1);
    PointOutput points(format, out);
    points.Begin(std::time(nullptr));
    CalcAnswer answer;
    for (const Finding& f : result.findings) {
        if (f.kind != FindingKind::Coordinate) continue;
        AnswerPart& part = answer.NewPart();
        part.desc = f.text;
        part.AddPoint("Point", f.text, f.point, PlaceIfOnGlobe);
    }
    points.Write(answer, "", "", "");
    points.End();
    out.Flush();
    return out.Failed() ? ExitFailedRequest : ExitOk;
}

}  // namespace

OwnOptionsReader FindOptions(const CommandRow&, CLI::App& command)
{
    // --tsv and -i/--input are the shared request options; their values are read here because
    // the whole input is one text, not one request per line.
    CLI::App* app = &command;
    return [app](RequestSettings& settings, std::vector<std::string>& operands) {
        const CLI::Option* inputOption = app->get_option_no_throw("--input");
        const std::string input = inputOption != nullptr && inputOption->count() > 0
                                      ? inputOption->as<std::string>()
                                      : std::string();
        ExchangeOptions exchange;
        exchange.gpx = Given(*app, "--gpx");
        exchange.csv = Given(*app, "--csv");
        if (const std::string error = ExchangeUsageError(settings, exchange); !error.empty())
            return UsageError(error, "see norvane-cli find --help");
        std::string text;
        if (!operands.empty()) {
            if (!input.empty()) {
                return UsageError("the text comes either as operands or from --input, not both", "");
            }
            for (std::size_t i = 0; i < operands.size(); ++i) {
                if (i > 0) text += '\n';
                text += operands[i];
            }
        } else {
            std::string error;
            if (!ReadAll(input, text, error)) return UsageError(error, "");
        }
        const FindCalcResult result = CalculateFind(text);
        if (exchange.gpx || exchange.csv)
            return WriteFoundPoints(result, exchange.gpx ? PointFileFormat::Gpx : PointFileFormat::Csv);
        const auto writePoint = PointFormats[static_cast<std::size_t>(settings.format)].write;
        std::string out;
        for (std::size_t i = 0; i < result.findings.size(); ++i) {
            out += settings.tsv ? FindingTsv(result.findings[i], writePoint)
                                : FindingLine(result.findings[i], writePoint);
            out += '\n';
        }
        std::fwrite(out.data(), 1, out.size(), stdout);
        return std::fflush(stdout) == 0 ? ExitOk : ExitFailedRequest;
    };
}

}  // namespace norvane

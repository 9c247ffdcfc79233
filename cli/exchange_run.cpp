// The runs with --gpx, --csv, --names or GPX input.

#include "cli/exchange_run.h"

#include "cli/command_line.h"
#include "cli/gpx_input.h"
#include "cli/line_reader.h"
#include "cli/output_buffer.h"
#include "cli/point_output.h"
#include "core/ascii.h"
#include "exchange/gpx_reader.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace norvane {

namespace {

// The requests' answers in the chosen form: points (--gpx, --csv) or the command's own lines,
// led by the request's name with --names.
class ExchangeAnswers {
public:
    // Keeps references to the settings, options and buffer, so all three must outlive this object.
    // The points writer is built in either mode, as CSV unless --gpx is set, but stays unused
    // without a points option.
    ExchangeAnswers(const RequestSettings& settings, const ExchangeOptions& options, OutputBuffer& out)
        : settings_(settings),
          options_(options),
          out_(out),
          writer_(settings, out),
          points_(options.gpx ? PointFileFormat::Gpx : PointFileFormat::Csv, out)
    {
        // The document's opening has to stand before the first answer, so it is written here, with
        // the current time.
        if (ToPoints()) points_.Begin(std::time(nullptr));
    }

    bool ToPoints() const { return options_.gpx || options_.csv; }

    void Finish()
    {
        if (ToPoints()) points_.End();
    }

    // Takes settings.fieldCount consecutive texts starting at `fields`. In points mode the answer
    // is calculated first and then written as points; otherwise the command's own writer does
    // both, after the name has gone into the same buffer.
    bool Answer(const std::string* fields, const std::string& name, const std::string& where)
    {
        if (ToPoints()) {
            AnswerRequest(settings_, fields, answer_);
            return points_.Write(answer_, name, RequestText(settings_, fields), where);
        }
        Name(name);
        return writer_.Answer(fields);
    }

    // For requests that fail before any calculation, such as an overlong line or a bad GPX point.
    // It always returns false, so callers can combine it with their running result just as they do
    // with Answer.
    bool Fail(const std::string& message, const std::string& name, const std::string& where)
    {
        if (ToPoints()) {
            // Sent to standard error because text between the points would spoil the GPX or CSV
            // document on standard output.
            std::fprintf(stderr, "norvane-cli: %s: %s\n", where.c_str(), message.c_str());
            return false;
        }
        Name(name);
        out_.Append(settings_.tsv ? "ERROR\t" : "Error            ");
        out_.Append(message);
        out_.Append('\n');
        return false;
    }

    // A blank or comment line: copied as the command copies it, left out of a points file.
    void Copy(const std::string& line)
    {
        if (ToPoints()) return;
        writer_.AnswerLine(line);
    }

private:
    void Name(const std::string& name)
    {
        // An empty name still gets its TAB, so with --names the fields after it keep their
        // positions on operand and plain line requests too.
        if (!options_.names || !settings_.tsv) return;
        // A name is one field: its TABs and line breaks become blanks.
        for (const char c : name) out_.Append(c == '\t' || c == '\n' || c == '\r' ? ' ' : c);
        out_.Append('\t');
    }

    const RequestSettings& settings_;
    const ExchangeOptions& options_;
    OutputBuffer& out_;
    RequestWriter writer_;
    PointOutput points_;
    // Reused from one request to the next in points mode.
    CalcAnswer answer_;
};

// Has the plain function and void pointer form that the line reader's callback takes; the pointer
// must be that of an OutputBuffer.
void FlushOutput(void* out)
{
    static_cast<OutputBuffer*>(out)->Flush();
}

}  // namespace

// CLI11 stores into `options` while parsing, so the object has to stay at the same address until
// then. Flags that are not added for a command keep their initial values.
void AddExchangeOptions(CLI::App& command, ExchangeOptions& options, bool answersWithPoints, bool readsGpx)
{
    if (answersWithPoints) {
        command.add_flag("--gpx", options.gpx,
                         "write the answers' points as one GPX 1.1 document (failures on standard error)");
        command.add_flag("--csv", options.csv, "write the answers' points as CSV: name,lat,lon,desc");
    }
    if (readsGpx) {
        command.add_flag(
            "--names", options.names,
            "--tsv lines start with the request's name (a GPX waypoint's name; empty for lines)");
    }
}

// Returns the first conflict found, or an empty string when the options go together.
std::string ExchangeUsageError(const RequestSettings& settings, const ExchangeOptions& options)
{
    if (options.gpx && options.csv) return "--gpx and --csv: choose one";
    if ((options.gpx || options.csv) && settings.tsv)
        return "--gpx and --csv write no --tsv lines: choose one";
    // --names is let through with --gpx or --csv, although it adds nothing there: points are given
    // their request's name anyway.
    if (options.names && !settings.tsv && !options.gpx && !options.csv)
        return "--names adds a field to --tsv lines";
    return {};
}

// GPX input needs this run even without any of the three options, as its requests come from points
// and not from lines.
bool NeedsExchangeRun(const ExchangeOptions& options, bool gpxInput)
{
    return options.gpx || options.csv || options.names || gpxInput;
}

// Operands take precedence: when there are some, the reader is not touched. One failed request
// doesn't stop the others; it only changes the exit status at the end.
int RunExchange(const RequestSettings& settings, const ExchangeOptions& options, bool gpxInput,
                const std::vector<std::string>& operands, LineReader& reader, const std::string& inputName)
{
    OutputBuffer out(1);
    ExchangeAnswers answers(settings, options, out);
    bool allSucceeded = true;
    std::string usage;

    if (!operands.empty()) {
        const std::size_t count = settings.fieldCount;
        // Steps by whole requests, so fieldCount must be at least 1. Six operands with three texts
        // each give i = 0 and 3, named "request 1" and "request 2".
        for (std::size_t i = 0; i + count <= operands.size(); i += count) {
            const std::string where = "request " + std::to_string(i / count + 1);
            // The call stands left of && so that it runs even after an earlier failure; the other
            // way round, the remaining requests would be skipped.
            allSucceeded = answers.Answer(&operands[i], "", where) && allSucceeded;
        }
    } else {
        // Answers held in the buffer go out before the reader waits for more input, so someone
        // typing lines sees each answer before entering the next.
        reader.SetBeforeBlockingRead(FlushOutput, &out);
        if (gpxInput) {
            std::string request;
            // A non-empty result means the input as a whole was refused. A fault in a single point
            // arrives through the callback instead and lets the reading go on.
            usage = ReadGpxRequests(reader, inputName, [&](const GpxPoint& point) {
                const std::string where = inputName + " line " + std::to_string(point.line) +
                                          (point.name.empty() ? "" : " (" + point.name + ")");
                if (!point.error.empty()) {
                    allSucceeded = answers.Fail(point.error, point.name, where) && allSucceeded;
                    return;
                }
                // GPX input is for commands with one text per request, so the address of this
                // single string serves as the field array.
                request = GpxRequestText(point);
                allSucceeded = answers.Answer(&request, point.name, where) && allSucceeded;
            });
        } else {
            std::string line;
            std::vector<std::string> fields;
            unsigned long number = 0;
            // Stops when output can no longer be written, rather than working through the rest of
            // a long input for nothing.
            while (reader.Next(line) && !out.Failed()) {
                // Blank, comment and overlong lines are counted too, so the number matches the
                // line's place in the input.
                const std::string where = "line " + std::to_string(++number);
                if (reader.TooLong()) {
                    allSucceeded = answers.Fail("Line too long", "", where) && allSucceeded;
                } else if (IsBlankOrComment(line)) {
                    answers.Copy(line);
                } else if (const std::string error = SplitRequestLine(settings, line, fields);
                           !error.empty()) {
                    allSucceeded = answers.Fail(error, "", where) && allSucceeded;
                } else {
                    // The fields were filled by SplitRequestLine in the condition above, which has
                    // just reported no error.
                    allSucceeded = answers.Answer(fields.data(), "", where) && allSucceeded;
                }
            }
            // A read error is not a refused input: the points document is still closed after the
            // answers so far, and the exit status reports the failure.
            if (reader.Failed()) {
                std::fprintf(stderr, "norvane-cli: cannot read %s\n", inputName.c_str());
                allSucceeded = false;
            }
        }
    }
    // A document cut short by a refused input stays unfinished, so nobody takes it for whole.
    if (usage.empty()) answers.Finish();
    out.Flush();
    // Comes after the flush, so answers given before the refusal are written out first, and its
    // status wins over a write failure.
    if (!usage.empty()) return UsageError(usage, "");
    if (out.Failed()) {
        std::fprintf(stderr, "norvane-cli: cannot write standard output\n");
        return ExitFailedRequest;
    }
    // Input without any request, such as an empty file, counts as success.
    return allSucceeded ? ExitOk : ExitFailedRequest;
}

}  // namespace norvane

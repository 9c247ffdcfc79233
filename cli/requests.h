#pragma once

// RequestWriter: one request of a norvane-cli command answered, as a --tsv line or a readable block.

#include "calc/answer_rows.h"
#include "cli/output_buffer.h"

#include <cstddef>
#include <string>
#include <vector>

namespace norvane {

struct CommandRow;  // cli/command_table.h

// What a request whose required input is empty answers, in every command.
inline constexpr std::string_view EmptyInput = "Empty input";

// Everything a command's requests share: the command, the output mode and the page choices.
struct RequestSettings {
    const CommandRow* row = nullptr;  // the command
    std::size_t fieldCount = 1;       // texts per request: the row's, or its geometry tool's
    bool readsGpx = false;            // a GPX document's points are requests (the row's GpxInput)
    bool tsv = false;
    bool bare = false;    // --tsv number fields without unit texts and degree signs
    int units = 0;        // index into DistanceUnits
    int method = 0;       // index into GeodesicMethods
    int format = 0;       // index into PointFormats (project, formula)
    int sourceDatum = 0;  // datum choices (catalogue positions)
    int targetDatum = 0;
    int geometryTool = 0;        // index into GeometryTools
    int nationalSystem = 0;      // index into the national systems
    bool nationalToGrid = true;  // national --to (else --from)
    bool formulaOkOnly = false;  // formula --ok: only the candidates that succeeded
};

// A command's calculation: one request of settings.fieldCount texts answered as rows, appended
// to `answer`.
using CommandAnswerFn = void (*)(const RequestSettings& settings, const std::string* fields,
                                 CalcAnswer& answer);

// The settings a command starts from: its row, its fields per request, whether it reads GPX.
RequestSettings SettingsOf(const CommandRow& row);

// Answers one request of the settings' command into `answer` (emptied first).
void AnswerRequest(const RequestSettings& settings, const std::string* fields, CalcAnswer& answer);

// Whether an input line is copied instead of answered: blank (empty or only white space) or a
// comment (first non-blank character '#').
bool IsBlankOrComment(const std::string& line);

// Splits an input line into the settings' fieldCount texts (at least two slots): a command of one
// text takes the whole line; a template and its values split at the first TAB; otherwise
// exactly fieldCount TAB-separated fields. Returns "" or why the line is no request.
std::string SplitRequestLine(const RequestSettings& settings, const std::string& line,
                             std::vector<std::string>& fields);

// The request's texts joined by TAB: how the point files describe its points.
std::string RequestText(const RequestSettings& settings, const std::string* fields);

// Answers requests one at a time into `out`, in the --tsv form (one line each) or the
// readable labelled form (one block each, blocks separated by a blank line).
class RequestWriter {
public:
    RequestWriter(const RequestSettings& settings, OutputBuffer& out) : settings_(settings), out_(out) {}

    // Answers one request given as settings.fieldCount texts. Returns false when it failed.
    bool Answer(const std::string* fields);

    // Answers one input line (SplitRequestLine); a line that is no request is a failure. A
    // blank or comment line (IsBlankOrComment) is copied unchanged and succeeds.
    bool AnswerLine(const std::string& line);

    // Answers an input line too long to hold; always a failure.
    void AnswerTooLong();

    // Readable blocks end with their blank line instead of starting with it, so a person at a
    // terminal sees each answer set off from the next line they type.
    void SetBlankLineAfterBlocks(bool after) { blankAfter_ = after; }

private:
    void WritePart(const AnswerPart& part);
    void WriteValue(const AnswerRow& row, bool tsv);
    bool Fail(const std::string& message);
    // A failure that is the request's whole answer (a block of its own in the readable form).
    bool FailAlone(const std::string& message);
    void CopyLine(const std::string& line, bool blank);
    void Label(const std::string& label);
    void BeginBlock();

    const RequestSettings& settings_;
    OutputBuffer& out_;
    // What was written last, for the blank line that sets readable blocks apart.
    enum class Written { Nothing, Block, CopiedLine } last_ = Written::Nothing;
    bool blankAfter_ = false;
    std::vector<std::string> fields_;  // reused for every line
    CalcAnswer answer_;
};

}  // namespace norvane

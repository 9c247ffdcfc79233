#pragma once

// RequestWriter: one request of a norvane-cli command answered, as a --tsv line or a readable block.

#include "calc/distance_calc.h"
#include "cli/output_buffer.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace norvane {

// RequestWriter's cases: one per page, and the grid notations (the geometry commands share one,
// their tool in RequestSettings::geometryTool). None: a command that answers no requests (datums).
// The command table (cli/command_table.h) gives each command its case.
enum class Command {
    Convert,
    Distance,
    Project,
    Datum,
    Waypoint,
    Checksum,
    Grids,
    Formula,
    Geometry,
    National,
    Wherigo,
    None
};

// What a request whose required input is empty answers, in every command.
inline constexpr std::string_view EmptyInput = "Empty input";

// Everything a command's requests share: the output mode and the page choices.
struct RequestSettings {
    Command command = Command::Convert;
    bool tsv = false;
    bool bare = false;    // --tsv number fields without unit texts and degree signs
    int units = 0;        // index into DistanceUnits
    int method = 0;       // index into GeodesicMethods
    int format = 0;       // index into PointFormats (project, formula)
    int sourceDatum = 0;  // datum choices (catalogue positions)
    int targetDatum = 0;
    int geometryTool = 0;  // index into GeometryTools
    int nationalSystem = 0;      // index into the national systems
    bool nationalToGrid = true;  // national --to (else --from)
    bool formulaOkOnly = false;  // formula --ok: only the candidates that succeeded
};

// How many texts one request of the settings' command has: its row's in the command table, a
// geometry command's from its tool (a centroid's points travel as one text, TAB-separated).
// Defined in cli/command_table.cpp.
std::size_t FieldCount(const RequestSettings& settings);

// Answers requests one at a time into `out`, in the --tsv form (one line each) or the
// readable labelled form (one block each, blocks separated by a blank line).
class RequestWriter {
public:
    RequestWriter(const RequestSettings& settings, OutputBuffer& out) : settings_(settings), out_(out) {}

    // Answers one request given as FieldCount texts. Returns false when it failed.
    bool Answer(const std::string* fields);

    // Answers one input line: split at TAB into FieldCount texts; a command of one text takes
    // the whole line. Another number of fields is a failure. A blank line (empty or only white
    // space) and a comment (first non-blank character '#') are copied unchanged and succeed.
    bool AnswerLine(const std::string& line);

    // Answers an input line too long to hold; always a failure.
    void AnswerTooLong();

    // Readable blocks end with their blank line instead of starting with it, so a person at a
    // terminal sees each answer set off from the next line they type.
    void SetBlankLineAfterBlocks(bool after) { blankAfter_ = after; }

private:
    bool AnswerFields(const std::string* fields);
    // A formula request answers one line (--tsv) or one group of labelled lines per candidate.
    bool AnswerFormula(const std::string* fields);
    bool AnswerGeometry(const std::string* fields);  // in cli/geometry_commands.cpp
    bool AnswerNational(const std::string* fields);  // in cli/national_commands.cpp
    bool AnswerWherigo(const std::string* fields);   // in cli/wherigo_command.cpp
    // One result value: a --tsv field, or a labelled line in the readable form. An echoed
    // input text has its TABs and line breaks turned into blanks.
    struct Field {
        const char* label;
        std::string_view text;
        bool echo = false;
    };
    // Writes the fields as one --tsv line (TAB-separated) or as one labelled line each.
    void WriteFields(std::initializer_list<Field> fields);
    bool Fail(std::string_view message);
    // A failure that is the request's whole answer (a block of its own in the readable form).
    bool FailAlone(std::string_view message);
    void CopyLine(const std::string& line, bool blank);
    void Label(const char* label);
    void BeginBlock();

    const RequestSettings& settings_;
    OutputBuffer& out_;
    // What was written last, for the blank line that sets readable blocks apart.
    enum class Written { Nothing, Block, CopiedLine } last_ = Written::Nothing;
    bool blankAfter_ = false;
    std::string fields_[6];    // reused for every line, so a stream allocates nothing per field
    DistanceResult distance_;  // likewise for the distance command's texts
};

}  // namespace norvane

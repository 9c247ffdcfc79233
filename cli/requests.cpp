// RequestWriter: one request of a norvane-cli command answered, as a --tsv line or a readable block.

#include "cli/requests.h"

#include "calc/checksum_calc.h"
#include "calc/choice_table.h"
#include "calc/coord_convert_calc.h"
#include "calc/datum_calc.h"
#include "calc/distance_calc.h"
#include "calc/formula_calc.h"
#include "calc/grids_calc.h"
#include "calc/messages.h"
#include "calc/point_formats.h"
#include "calc/projection_calc.h"
#include "calc/typed_numbers.h"
#include "calc/waypoint_calc.h"
#include "core/ascii.h"
#include "core/text_trim.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace norvane {

namespace {

constexpr std::size_t LabelWidth = 17;

// Echoed input may hold a TAB or a line break (an operand can); as a blank it cannot
// break the one-line-per-request promise or the field count of --tsv.
void AppendEcho(OutputBuffer& out, std::string_view text)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\t' || c == '\n' || c == '\r') {
            out.Append(text.substr(start, i - start));
            out.Append(' ');
            start = i + 1;
        }
    }
    out.Append(text.substr(start));
}

// A number field without its unit text or degree sign: "233.956447 km" and "6.243645°" give
// the same digits alone, for arithmetic.
std::string_view BareNumber(std::string_view text)
{
    constexpr std::string_view DegreeSign = "\xC2\xB0";
    if (text.size() >= DegreeSign.size() && text.substr(text.size() - DegreeSign.size()) == DegreeSign) {
        text.remove_suffix(DegreeSign.size());
    }
    const std::size_t blank = text.find(' ');
    return blank == std::string_view::npos ? text : text.substr(0, blank);
}

// `Cannot read distance "12km"`: what could not be read, as typed, blanks around it aside.
std::string CannotRead(const char* what, std::string_view typed)
{
    return std::string("Cannot read ") + what + " \"" + std::string(Trimmed(typed)) + '"';
}

}  // namespace

void RequestWriter::BeginBlock()
{
    if (last_ == Written::Block && !blankAfter_) out_.Append('\n');
    last_ = Written::Block;
}

void RequestWriter::Label(const char* label)
{
    const std::size_t length = std::strlen(label);
    out_.Append(std::string_view(label, length));
    for (std::size_t i = length; i < LabelWidth; ++i) out_.Append(' ');
}

void RequestWriter::WriteFields(std::initializer_list<Field> fields)
{
    bool first = true;
    for (const Field& field : fields) {
        if (settings_.tsv) {
            if (!first) out_.Append('\t');
        } else {
            Label(field.label);
        }
        if (field.echo) {
            AppendEcho(out_, field.text);
        } else {
            out_.Append(field.text);
        }
        if (!settings_.tsv) out_.Append('\n');
        first = false;
    }
    if (settings_.tsv) out_.Append('\n');
}

bool RequestWriter::Fail(std::string_view message)
{
    if (settings_.tsv) {
        out_.Append("ERROR\t");
    } else {
        Label("Error");
    }
    // A message may quote what was typed, and an operand may hold a TAB or a line break.
    AppendEcho(out_, message);
    out_.Append('\n');
    return false;
}

bool RequestWriter::FailAlone(std::string_view message)
{
    if (!settings_.tsv) BeginBlock();
    Fail(message);
    if (blankAfter_ && !settings_.tsv) out_.Append('\n');
    return false;
}

void RequestWriter::AnswerTooLong()
{
    FailAlone("Line too long");
}

void RequestWriter::CopyLine(const std::string& line, bool blank)
{
    // In the readable form a comment after an answer is set apart from it like the next answer
    // would be; an answer after a copied line follows it directly, so a comment heads its answer.
    if (!settings_.tsv && !blank && last_ == Written::Block && !blankAfter_) out_.Append('\n');
    out_.Append(line);
    out_.Append('\n');
    last_ = Written::CopiedLine;
}

bool RequestWriter::AnswerLine(const std::string& line)
{
    std::size_t first = 0;
    while (first < line.size() && ascii::IsSpace(line[first])) ++first;
    if (first == line.size() || line[first] == '#') {
        CopyLine(line, first == line.size());
        return true;
    }

    const std::size_t count = FieldCount(settings_);
    if (count == 1) {
        fields_[0] = line;
        return Answer(fields_);
    }
    if (settings_.command == Command::Formula) {
        // The template, then everything after its TAB as the assignments (a TAB among them
        // separates like a blank); a template without variables needs none.
        const std::size_t tab = line.find('\t');
        fields_[0].assign(line, 0, tab);
        fields_[1].assign(tab == std::string::npos ? std::string() : line.substr(tab + 1));
        return Answer(fields_);
    }
    const std::size_t got = 1 + static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t'));
    if (got != count) {
        return FailAlone("Expected " + std::to_string(count) + " fields separated by TAB, got " +
                         std::to_string(got));
    }
    std::size_t start = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t end = line.find('\t', start);
        if (end == std::string::npos) end = line.size();
        fields_[i].assign(line, start, end - start);
        start = end + 1;
    }
    return Answer(fields_);
}

bool RequestWriter::Answer(const std::string* fields)
{
    const bool succeeded = AnswerFields(fields);
    if (blankAfter_ && !settings_.tsv) out_.Append('\n');
    return succeeded;
}

bool RequestWriter::AnswerFields(const std::string* fields)
{
    const bool tsv = settings_.tsv;
    OutputBuffer& out = out_;
    if (!tsv) BeginBlock();

    switch (settings_.command) {
        case Command::Convert: {
            const CoordConversionResult r = CalculateCoordConversion(fields[0], CoordGridRows::Left);
            if (r.status == CalcStatus::Skipped) return Fail(EmptyInput);
            if (!tsv) WriteFields({{"Coordinate", r.coordText}});
            if (r.status != CalcStatus::Succeeded) return Fail(EnglishText(r.message));
            if (tsv) {
                const std::string* texts[] = {&r.coordText,    &r.latDeg,    &r.lonDeg, &r.deg,
                                              &r.latDegMin,    &r.lonDegMin, &r.degMin, &r.latDegMinSec,
                                              &r.lonDegMinSec, &r.degMinSec, &r.utm};
                for (std::size_t i = 0; i < sizeof texts / sizeof texts[0]; ++i) {
                    if (i != 0) out.Append('\t');
                    out.Append(*texts[i]);
                }
                out.Append('\n');
            } else {
                WriteFields({{"DDD.DDDD", r.deg},
                             {"DD MM.MMM", r.degMin},
                             {"DD MM SS.SS", r.degMinSec},
                             {"UTM", r.utm}});
            }
            return true;
        }

        case Command::Distance: {
            CalculateDistance(fields[0], fields[1], settings_.units, settings_.method, distance_);
            const DistanceResult& r = distance_;
            if (r.status == CalcStatus::Skipped) return Fail(EmptyInput);
            if (!tsv) WriteFields({{"Point 1", r.point1Text, true}, {"Point 2", r.point2Text, true}});
            // The page empties its results silently; a script needs to be told.
            if (r.status != CalcStatus::Succeeded) return Fail(ErrorParsingCoordinates);
            if (tsv && settings_.bare) {
                WriteFields({{"Distance", BareNumber(r.distance)},
                             {"Forward azimuth", BareNumber(r.forwardAzimuth)},
                             {"Reverse azimuth", BareNumber(r.reverseAzimuth)}});
            } else {
                WriteFields({{"Distance", r.distance},
                             {"Forward azimuth", r.forwardAzimuth},
                             {"Reverse azimuth", r.reverseAzimuth}});
            }
            return true;
        }

        case Command::Project: {
            const ProjectionResult r = CalculateProjection(fields[0], fields[1], fields[2], settings_.units,
                                                           settings_.format, settings_.method);
            if (r.status == CalcStatus::Skipped) return Fail(EmptyInput);
            if (!tsv) WriteFields({{"Start point", r.startPointText, true}});
            if (EnglishText(r.message) == ErrorParsingCoordinates) return Fail(ErrorParsingCoordinates);
            // The page computes with the leading number of "12km" or "abc" (12, 0); a script
            // is told instead, in the order the page reads its boxes.
            double distance = 0.0;
            if (!ReadWholeNumber(fields[1], distance)) return Fail(CannotRead("distance", fields[1]));
            if (!IsWholeAngle(fields[2])) return Fail(CannotRead("bearing", fields[2]));
            if (r.status != CalcStatus::Succeeded) return Fail(EnglishText(r.message));
            if (!tsv) Label("Result");
            out.Append(r.result);
            out.Append('\n');
            return true;
        }

        case Command::Datum: {
            const DatumConversionResult r =
                CalculateDatumConversion(fields[0], settings_.sourceDatum, settings_.targetDatum);
            if (r.status == CalcStatus::Skipped) return Fail(EmptyInput);
            if (!tsv) WriteFields({{"Coords", fields[0], true}});
            if (r.status != CalcStatus::Succeeded) return Fail(EnglishText(r.message));
            if (!tsv) Label("Result");
            out.Append(r.result);
            out.Append('\n');
            return true;
        }

        case Command::Waypoint: {
            // The page never refuses: a text standing for no number gets empty results.
            const WaypointResult r = CalculateWaypoint(fields[0]);
            WriteFields({{"Input", r.inputText, true}, {"Waypoint", r.waypoint}, {"Number", r.number}});
            return true;
        }

        case Command::Checksum: {
            // A text the parser rejects shows zeros on the page, without a message; so here.
            const ChecksumResult r = CalculateChecksums(fields[0]);
            if (r.status == CalcStatus::Skipped) return Fail(EmptyInput);
            if (tsv) {
                const int values[] = {r.entire,     r.latitude,     r.longitude,
                                      r.entireRoot, r.latitudeRoot, r.longitudeRoot};
                for (std::size_t i = 0; i < 6; ++i) {
                    if (i != 0) out.Append('\t');
                    out.AppendInt(values[i]);
                }
                out.Append('\n');
            } else {
                Label("Coordinate");
                AppendEcho(out, fields[0]);
                out.Append('\n');
                Label("Checksum");
                out.AppendInt(r.entire);
                out.Append("  (latitude ");
                out.AppendInt(r.latitude);
                out.Append(", longitude ");
                out.AppendInt(r.longitude);
                out.Append(")\n");
                Label("Digital root");
                out.AppendInt(r.entireRoot);
                out.Append("  (latitude ");
                out.AppendInt(r.latitudeRoot);
                out.Append(", longitude ");
                out.AppendInt(r.longitudeRoot);
                out.Append(")\n");
            }
            return true;
        }

        case Command::Grids: {
            const GridsResult r = CalculateGrids(fields[0]);
            if (r.status == CalcStatus::Skipped) return Fail(EmptyInput);
            if (!tsv) WriteFields({{"Coordinate", r.coordText, true}});
            if (r.status != CalcStatus::Succeeded) return Fail(EnglishText(r.message));
            WriteFields({{"MGRS", r.grids.mgrs},
                         {"UTM/UPS", r.grids.utmUps},
                         {"Plus code", r.grids.plusCode},
                         {"Maidenhead", r.grids.maidenhead},
                         {"Geohash", r.grids.geohash},
                         {"Reverse Wherigo", r.reverseWherigo}});
            return true;
        }

        case Command::Formula: return AnswerFormula(fields);
        case Command::Geometry: return AnswerGeometry(fields);
        case Command::National: return AnswerNational(fields);
        case Command::Wherigo: return AnswerWherigo(fields);
        case Command::None: break;
    }
    return false;
}

bool RequestWriter::AnswerFormula(const std::string* fields)
{
    const bool tsv = settings_.tsv;
    OutputBuffer& out = out_;
    const FormulaCalcResult r = CalculateFormula(fields[0], fields[1]);
    if (r.status == CalcStatus::Skipped) return Fail(EmptyInput);
    if (!tsv) WriteFields({{"Template", fields[0], true}});
    // Messages quote the template, which may hold a TAB or a line break: echoed like it.
    if (r.status == CalcStatus::Failed) {
        if (tsv) {
            out.Append("ERROR\t");
        } else {
            Label("Error");
        }
        AppendEcho(out, EnglishText(r.message));
        out.Append('\n');
        return false;
    }
    const PointFormat& format = ChoiceOrFirst(PointFormats, settings_.format);
    const bool ranged = r.candidates.size() > 1;
    const bool okOnly = settings_.formulaOkOnly;
    for (const FormulaCandidateResult& c : r.candidates) {
        if (okOnly && !c.error.empty()) continue;
        if (!tsv) {
            if (!c.assignments.empty()) WriteFields({{"Values", c.assignments}});
            if (!c.text.empty()) WriteFields({{"Coordinate", c.text, true}});
        }
        if (!c.error.empty()) {
            if (tsv) {
                out.Append("ERROR\t");
                if (ranged) {
                    out.Append(c.assignments);
                    out.Append(": ");
                }
            } else {
                Label("Error");
            }
            AppendEcho(out, EnglishText(c.error));
            out.Append('\n');
            continue;
        }
        const std::string point = format.write(c.point);
        if (tsv) {
            out.Append(c.assignments);
            out.Append('\t');
            AppendEcho(out, c.text);
            out.Append('\t');
            out.Append(point);
            out.Append('\t');
            AppendEcho(out, EnglishText(JoinedFormulaWarnings(c.warnings)));
            out.Append('\n');
        } else {
            WriteFields({{format.listText, point}});
            for (const Message& warning : c.warnings) WriteFields({{"Warning", EnglishText(warning), true}});
        }
    }
    return okOnly ? r.succeeded > 0 : r.failed == 0;
}

}  // namespace norvane

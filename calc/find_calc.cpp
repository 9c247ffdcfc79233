// The "Find" page's calculation: the finder's findings as list lines, a status line and details.

#include "calc/find_calc.h"

#include "core/ascii.h"
#include "core/coord_format.h"
#include "core/utm.h"

namespace norvane {

namespace {

// The text found on one line: line breaks and TABs as blanks.
std::string OneLine(const std::string& text)
{
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        line += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
    }
    return line;
}

Message Counted(std::size_t count, MessageId one, MessageId many)
{
    return FormatMessage(count == 1 ? one : many, {VerbatimMessage(std::to_string(count))});
}

}  // namespace

FindCalcResult CalculateFind(const std::string& text)
{
    FindCalcResult result;
    bool blank = true;
    for (const char c : text) blank = blank && ascii::IsSpace(c);
    if (blank) return result;
    result.status = CalcStatus::Succeeded;
    result.findings = FindAll(text);
    result.lines.reserve(result.findings.size());
    for (const Finding& f : result.findings) result.lines.push_back(FindingLine(f, FormatDegMin));
    result.statusLine = FindStatusLine(result.findings);
    return result;
}

Message FindingLineMessage(const Finding& finding, std::string (*writePoint)(const GeoPoint& point))
{
    std::string found = OneLine(finding.text) + "  \xE2\x86\x92  ";
    MessageId kind = MessageId::FoundCoordinate;
    switch (finding.kind) {
        case FindingKind::Coordinate: found += writePoint(finding.point); break;
        case FindingKind::Formula:
            kind = MessageId::FoundFormula;
            found += FindingVariableNames(finding.variables);
            break;
        case FindingKind::Waypoint:
            kind = MessageId::FoundWaypoint;
            found += std::to_string(finding.number);
            break;
    }
    return FormatMessage(
        kind, {VerbatimMessage(std::to_string(finding.first.line)), VerbatimMessage(std::move(found))});
}

std::string FindingLine(const Finding& finding, std::string (*writePoint)(const GeoPoint& point))
{
    return EnglishText(FindingLineMessage(finding, writePoint));
}

std::string FindingTsv(const Finding& finding, std::string (*writePoint)(const GeoPoint& point))
{
    std::string line = std::to_string(finding.first.line) + '\t' + std::to_string(finding.first.column) +
                       '\t' + FindingKindName(finding.kind) + '\t' + OneLine(finding.text) + '\t';
    switch (finding.kind) {
        case FindingKind::Coordinate: line += writePoint(finding.point); break;
        case FindingKind::Formula: line += FindingVariableNames(finding.variables); break;
        case FindingKind::Waypoint: line += std::to_string(finding.number); break;
    }
    return line;
}

Message FindStatusMessage(const std::vector<Finding>& findings)
{
    std::size_t counts[3] = {0, 0, 0};
    for (const Finding& f : findings) ++counts[static_cast<int>(f.kind)];
    return ListMessage({Counted(counts[0], MessageId::CoordinateCount, MessageId::CoordinatesCount),
                        Counted(counts[1], MessageId::FormulaCount, MessageId::FormulasCount),
                        Counted(counts[2], MessageId::WaypointCount, MessageId::WaypointsCount)});
}

std::string FindStatusLine(const std::vector<Finding>& findings)
{
    return EnglishText(FindStatusMessage(findings));
}

FindingDetails DetailsOf(const Finding& finding)
{
    FindingDetails details;
    if (finding.kind != FindingKind::Coordinate) return details;
    GeoPoint point;  // the Coord Conversion page's default point: WGS 84
    point.lat = finding.point.lat;
    point.lon = finding.point.lon;
    details.deg = FormatDeg(point);
    details.degMin = FormatDegMin(point);
    details.degMinSec = FormatDegMinSec(point);
    details.utm = FormatUtm(point);
    return details;
}

std::string StoredFindText(const std::string& text)
{
    if (text.size() <= FindStoredTextLimit) return text;
    std::size_t cut = FindStoredTextLimit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;  // not inside a character
    return text.substr(0, cut);
}

}  // namespace norvane

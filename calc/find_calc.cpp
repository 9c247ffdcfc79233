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

std::string Counted(std::size_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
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

std::string FindingLine(const Finding& finding, std::string (*writePoint)(const GeoPoint& point))
{
    std::string line = std::to_string(finding.first.line) + "  " + FindingKindName(finding.kind) + "  " +
                       OneLine(finding.text) + "  \xE2\x86\x92  ";
    switch (finding.kind) {
        case FindingKind::Coordinate: line += writePoint(finding.point); break;
        case FindingKind::Formula: line += FindingVariableNames(finding.variables); break;
        case FindingKind::Waypoint: line += std::to_string(finding.number); break;
    }
    return line;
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

std::string FindStatusLine(const std::vector<Finding>& findings)
{
    std::size_t counts[3] = {0, 0, 0};
    for (const Finding& f : findings) ++counts[static_cast<int>(f.kind)];
    return Counted(counts[0], "coordinate", "coordinates") + ", " +
           Counted(counts[1], "formula", "formulas") + ", " + Counted(counts[2], "waypoint", "waypoints");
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

// The calculations of norvane-cli's page commands, their answers as rows.

#include "cli/command_answers.h"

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
#include "core/text_trim.h"

#include <string>
#include <string_view>

namespace norvane {

namespace {

// The sign's two UTF-8 bytes, written as escapes so that the source file's encoding does not
// matter.
constexpr char DegreeSign[] = "\xC2\xB0";

// `Cannot read distance "12km"`: what could not be read, as typed, blanks around it aside.
std::string CannotRead(const char* what, std::string_view typed)
{
    // Trimmed's result is turned into a std::string because `+` does not join a string and a
    // string_view.
    return std::string("Cannot read ") + what + " \"" + std::string(Trimmed(typed)) + '"';
}

// "12  (latitude 5, longitude 7)"
std::string WithHalves(int entire, int latitude, int longitude)
{
    return std::to_string(entire) + "  (latitude " + std::to_string(latitude) + ", longitude " +
           std::to_string(longitude) + ")";
}

}  // namespace

void AnswerConvert(const RequestSettings&, const std::string* fields, CalcAnswer& answer)
{
    // One calculation supplies all the rows below. The part is opened before the status is looked
    // at, so a request that is skipped or fails has one as well.
    const CoordConversionResult r = CalculateCoordConversion(fields[0], CoordGridRows::Left);
    AnswerPart& part = answer.NewPart();
    if (r.status == CalcStatus::Skipped) return answer.Fail(std::string(EmptyInput));
    // Added before the failure check, so a coordinate that does not read is still in the answer
    // beside its error.
    part.AddPoint("Coordinate", r.coordText, r.point, Everywhere | Place);
    if (r.status != CalcStatus::Succeeded) return answer.Fail(r.message);
    // Latitude and longitude go out as separate fields for TSV only, while the joined text goes
    // everywhere. The same pattern repeats for the three notations, so adding, dropping or moving
    // a row here shifts the TSV columns that follow it.
    part.AddText("Latitude DDD.DDDD", r.latDeg, Tsv);
    part.AddText("Longitude DDD.DDDD", r.lonDeg, Tsv);
    part.AddText("DDD.DDDD", r.deg, Everywhere);
    part.AddText("Latitude DD MM.MMM", r.latDegMin, Tsv);
    part.AddText("Longitude DD MM.MMM", r.lonDegMin, Tsv);
    part.AddText("DD MM.MMM", r.degMin, Everywhere);
    part.AddText("Latitude DD MM SS.SS", r.latDegMinSec, Tsv);
    part.AddText("Longitude DD MM SS.SS", r.lonDegMinSec, Tsv);
    part.AddText("DD MM SS.SS", r.degMinSec, Everywhere);
    part.AddText("UTM", r.utm, Everywhere);
}

void AnswerDistance(const RequestSettings& settings, const std::string* fields, CalcAnswer& answer)
{
    const DistanceResult r = CalculateDistance(fields[0], fields[1], settings.units, settings.method);
    AnswerPart& part = answer.NewPart();
    if (r.status == CalcStatus::Skipped) return answer.Fail(std::string(EmptyInput));
    // Both point texts come before the status check, so after a failure the reader can see how
    // each point was taken.
    part.AddText("Point 1", r.point1Text, Readable | Echo);
    part.AddText("Point 2", r.point2Text, Readable | Echo);
    // The page empties its results silently; a script needs to be told.
    if (r.status != CalcStatus::Succeeded) return answer.Fail(ErrorParsingCoordinates);
    // Number and unit are handed over separately, which lets the output leave the unit out. The
    // distance unit brings its own leading blank, as in "12 km"; the degree sign of the azimuths
    // follows its number directly.
    part.AddNumber("Distance", r.distanceNumber, std::string(" ") + r.unit, Everywhere | UnitInTsv);
    part.AddNumber("Forward azimuth", r.forwardAzimuthNumber, DegreeSign, Everywhere | UnitInTsv);
    part.AddNumber("Reverse azimuth", r.reverseAzimuthNumber, DegreeSign, Everywhere | UnitInTsv);
}

void AnswerProject(const RequestSettings& settings, const std::string* fields, CalcAnswer& answer)
{
    // The page's calculation runs first and in full, with its lenient reading of the distance. The
    // stricter checks below only decide whether its result may be shown; they do not compute
    // anything again.
    const ProjectionResult r = CalculateProjection(fields[0], fields[1], fields[2], settings.units,
                                                   settings.format, settings.method);
    AnswerPart& part = answer.NewPart();
    if (r.status == CalcStatus::Skipped) return answer.Fail(std::string(EmptyInput));
    part.AddText("Start point", r.startPointText, Readable | Echo);
    if (r.message == ErrorParsingCoordinates) return answer.Fail(r.message);
    // The page computes with the leading number of "12km" or "abc" (12, 0); a script is told
    // instead, in the order the page reads its boxes.
    double distance = 0.0;
    // `distance` only receives the value and is not used afterwards. For "12km" the calculation
    // has already succeeded with 12, but ReadWholeNumber stops at the "k" and returns false, so no
    // result row is added.
    if (!ReadWholeNumber(fields[1], distance)) return answer.Fail(CannotRead("distance", fields[1]));
    // This looks at the shape alone: "45 30" passes, "45,5" does not. A bearing of the right shape
    // that ParseAngle refuses gets past here and is caught by the status check on the next line.
    if (!IsWholeAngle(fields[2])) return answer.Fail(CannotRead("bearing", fields[2]));
    if (r.status != CalcStatus::Succeeded) return answer.Fail(r.message);
    part.AddPoint("Result", r.result, r.point, Everywhere | Place);
}

void AnswerDatum(const RequestSettings& settings, const std::string* fields, CalcAnswer& answer)
{
    const DatumConversionResult r =
        CalculateDatumConversion(fields[0], settings.sourceDatum, settings.targetDatum);
    AnswerPart& part = answer.NewPart();
    if (r.status == CalcStatus::Skipped) return answer.Fail(std::string(EmptyInput));
    // The text is shown as typed, taken from the field and not from the result, and it is added
    // before the failure check so that it stands beside an error too.
    part.AddText("Coords", fields[0], Readable | Echo);
    if (r.status != CalcStatus::Succeeded) return answer.Fail(r.message);
    part.AddPoint("Result", r.result, r.point, Everywhere | Place);
}

void AnswerWaypoint(const RequestSettings&, const std::string* fields, CalcAnswer& answer)
{
    // The page never refuses: a text standing for no number gets empty results.
    const WaypointResult r = CalculateWaypoint(fields[0]);
    // There is no status to test here. When the input stands for the number 0, the Waypoint and
    // Number rows are still added, with empty texts, and the Input row holds the upper-cased text.
    AnswerPart& part = answer.NewPart();
    part.AddText("Input", r.inputText, Everywhere | Echo);
    part.AddText("Waypoint", r.waypoint, Everywhere);
    part.AddText("Number", r.number, Everywhere);
}

void AnswerChecksum(const RequestSettings&, const std::string* fields, CalcAnswer& answer)
{
    // A text the parser rejects shows zeros on the page, without a message; so here.
    const ChecksumResult r = CalculateChecksums(fields[0]);
    AnswerPart& part = answer.NewPart();
    if (r.status == CalcStatus::Skipped) return answer.Fail(std::string(EmptyInput));
    part.AddText("Coordinate", fields[0], Readable | Echo);
    // The same six figures are given twice in different shapes: two combined lines for a reader
    // here, and six single-number fields for TSV below.
    part.AddText("Checksum", WithHalves(r.entire, r.latitude, r.longitude), Readable);
    part.AddText("Digital root", WithHalves(r.entireRoot, r.latitudeRoot, r.longitudeRoot), Readable);
    // Values and labels are paired by position, so the two arrays must keep the same order and
    // length, and the loop's bound of 6 must change with them.
    const int values[] = {r.entire, r.latitude, r.longitude, r.entireRoot, r.latitudeRoot, r.longitudeRoot};
    const char* const labels[] = {"Checksum",     "Latitude checksum",     "Longitude checksum",
                                  "Digital root", "Latitude digital root", "Longitude digital root"};
    for (std::size_t i = 0; i < 6; ++i) part.AddNumber(labels[i], std::to_string(values[i]), "", Tsv);
}

void AnswerGrids(const RequestSettings&, const std::string* fields, CalcAnswer& answer)
{
    const GridsResult r = CalculateGrids(fields[0]);
    AnswerPart& part = answer.NewPart();
    if (r.status == CalcStatus::Skipped) return answer.Fail(std::string(EmptyInput));
    // The coordinate is added before the status check and so accompanies a failure; the grid rows
    // below are reached only when the calculation succeeded.
    part.AddText("Coordinate", r.coordText, Readable | Echo);
    if (r.status != CalcStatus::Succeeded) return answer.Fail(r.message);
    part.AddText("MGRS", r.grids.mgrs, Everywhere);
    part.AddText("UTM/UPS", r.grids.utmUps, Everywhere);
    part.AddText("Plus code", r.grids.plusCode, Everywhere);
    part.AddText("Maidenhead", r.grids.maidenhead, Everywhere);
    part.AddText("Geohash", r.grids.geohash, Everywhere);
    part.AddText("Reverse Wherigo", r.reverseWherigo, Everywhere);
}

void AnswerFormula(const RequestSettings& settings, const std::string* fields, CalcAnswer& answer)
{
    const FormulaCalcResult r = CalculateFormula(fields[0], fields[1]);
    // The first part holds only the template. Each candidate that is shown then gets a part of its
    // own, so one failed candidate does not spoil the others.
    AnswerPart& head = answer.NewPart();
    if (r.status == CalcStatus::Skipped) return answer.Fail(std::string(EmptyInput));
    head.AddText("Template", fields[0], Readable | Echo);
    // Failed concerns the request as a whole and ends it here. A candidate that cannot be computed
    // carries its own `error` instead and is handled in the loop.
    if (r.status == CalcStatus::Failed) return answer.Fail(r.message);
    const PointFormat& format = ChoiceOrFirst(PointFormats, settings.format);
    // Whether the request has several candidates. Only then does a failure need its values named
    // in TSV to tell which candidate it belongs to.
    const bool ranged = r.candidates.size() > 1;
    for (const FormulaCandidateResult& c : r.candidates) {
        // --ok: the failed candidates are left out unsaid.
        if (settings.formulaOkOnly && !c.error.empty()) continue;
        AnswerPart& part = answer.NewPart();
        part.subject = c.assignments;
        // The values and the filled-in text of a failed candidate are rows for the reader only; in
        // TSV its message speaks for it. OmitEmpty is set for a candidate that has no such text.
        part.AddText("Values", c.assignments, (c.error.empty() ? Everywhere : Readable) | OmitEmpty);
        part.AddText("Coordinate", c.text, (c.error.empty() ? Everywhere : Readable) | OmitEmpty | Echo);
        if (!c.error.empty()) {
            part.failed = true;
            part.message = c.error;
            part.subjectInTsv = ranged;
            continue;
        }
        // The row's label is the notation's own list text, so it changes with the chosen format.
        part.AddPoint(format.listText, format.write(c.point), c.point, Everywhere | PlaceIfOnGlobe);
        // TSV gets the warnings joined in one field, added even when there are none, so the number
        // of fields does not depend on them. The reader gets one row for each warning instead.
        part.AddText("Warnings", JoinedFormulaWarnings(c.warnings), Tsv | Echo);
        for (const Message& warning : c.warnings) part.AddText("Warning", EnglishText(warning), Readable | Echo);
        // The description is the filled-in text, with any warnings after it in brackets.
        part.desc = c.text;
        if (!c.warnings.empty()) part.desc += " (" + EnglishText(JoinedFormulaWarnings(c.warnings)) + ")";
    }
    // With --ok the request succeeds when one candidate did.
    answer.succeeded = settings.formulaOkOnly ? r.succeeded > 0 : r.failed == 0;
}

}  // namespace norvane

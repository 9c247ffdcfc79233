// The point-producing commands' calculations, their answers kept as points at full precision.

#include "cli/point_answers.h"

#include "calc/coord_convert_calc.h"
#include "calc/datum_calc.h"
#include "calc/export_points.h"
#include "calc/formula_calc.h"
#include "calc/geometry_calc.h"
#include "calc/messages.h"
#include "calc/national_calc.h"
#include "calc/projection_calc.h"
#include "calc/typed_numbers.h"
#include "cli/wherigo_request.h"
#include "grids/reverse_wherigo.h"

namespace norvane {

namespace {

// Answers one request as points with coordinates rather than as formatted rows. AnswerAsPoints
// picks the calculation by settings.command, then either passes on its failure or stores the
// resulting points, using the request's own text from RequestText to describe them. Add and Fail
// do the bookkeeping: a failure adds a message and clears succeeded but leaves stored points
// alone, so one answer can hold both. The fields array must hold at least one text, and as many as
// FieldCount gives.
std::string RequestText(const RequestSettings& settings, const std::string* fields)
{
    std::string text = fields[0];
    for (std::size_t i = 1; i < FieldCount(settings); ++i) {
        text += '\t';
        text += fields[i];
    }
    return text;
}

// Hands back the answer it was given, so a case can fail and return in one statement. The formula
// case ignores the result and goes on collecting failures.
PointAnswer& Fail(PointAnswer& answer, std::string message)
{
    answer.succeeded = false;
    answer.errors.push_back(std::move(message));
    return answer;
}

// Stores the point only if IsExchangeable accepts it; otherwise the answer fails with a message
// and gains no point. Callers need no check of their own, since succeeded already carries the
// outcome.
void Add(PointAnswer& answer, const std::string& name, const GeoPoint& point, const std::string& desc)
{
    ExchangePoint p{name, point.lat, point.lon, desc};
    if (!IsExchangeable(p)) {
        Fail(answer, "No place on the globe (latitude beyond 90 degrees)");
        return;
    }
    answer.points.push_back(std::move(p));
}

}  // namespace

PointAnswer AnswerAsPoints(const RequestSettings& settings, const std::string* fields,
                           const std::string& name)
{
    PointAnswer answer;
    const std::string text = RequestText(settings, fields);
    switch (settings.command) {
        case Command::Convert: {
            const CoordConversionResult r = CalculateCoordConversion(fields[0], CoordGridRows::Left);
            // A skipped calculation is reported with the fixed text for empty input, so it is
            // tested before the general failure that uses r.message.
            if (r.status == CalcStatus::Skipped) return Fail(answer, std::string(EmptyInput));
            if (r.status != CalcStatus::Succeeded) return Fail(answer, r.message);
            Add(answer, name, r.point, text);
            return answer;
        }
        case Command::Project: {
            const ProjectionResult r = CalculateProjection(fields[0], fields[1], fields[2], settings.units,
                                                           settings.format, settings.method);
            // The checks and their order of norvane-cli project's other outputs.
            double distance = 0.0;
            if (r.status == CalcStatus::Skipped) return Fail(answer, std::string(EmptyInput));
            // Coordinates are judged first, then the distance, then the bearing, then whatever
            // else the calculation reports. With both distance and bearing unreadable, only the
            // distance is named.
            if (EnglishText(r.message) == ErrorParsingCoordinates) return Fail(answer, r.message);
            // Only the success of the reading counts here; the number itself is not used, as the
            // calculation was given the text.
            if (!ReadWholeNumber(fields[1], distance)) {
                return Fail(answer, "Cannot read distance \"" + fields[1] + '"');
            }
            if (!IsWholeAngle(fields[2])) return Fail(answer, "Cannot read bearing \"" + fields[2] + '"');
            if (r.status != CalcStatus::Succeeded) return Fail(answer, r.message);
            Add(answer, name, r.point, text);
            return answer;
        }
        case Command::Datum: {
            const DatumConversionResult r =
                CalculateDatumConversion(fields[0], settings.sourceDatum, settings.targetDatum);
            if (r.status == CalcStatus::Skipped) return Fail(answer, std::string(EmptyInput));
            if (r.status != CalcStatus::Succeeded) return Fail(answer, r.message);
            Add(answer, name, r.point, text);
            return answer;
        }
        case Command::Formula: {
            const FormulaCalcResult r = CalculateFormula(fields[0], fields[1]);
            if (r.status == CalcStatus::Skipped) return Fail(answer, std::string(EmptyInput));
            if (r.status == CalcStatus::Failed) return Fail(answer, r.message);
            // --ok: the failed candidates are left out unsaid, as in the command's lines, and the
            // request succeeds when one candidate did.
            for (const FormulaCandidateResult& c : r.candidates) {
                // Each failed candidate adds its own error and the loop goes on. With three
                // candidates of which one fails, the answer has one error and succeeded is false,
                // yet the points are still appended below.
                if (!c.error.empty() && !settings.formulaOkOnly)
                    Fail(answer, c.assignments.empty() ? EnglishText(c.error)
                                                       : c.assignments + ": " + EnglishText(c.error));
            }
            // Gets only the list of points, not the answer, so nothing it leaves out can be
            // recorded as a failure through Add.
            AppendFormulaPoints(r, name, answer.points);
            // With --ok the loop above records no failure, so succeeded would stay true even if no
            // candidate worked; the count decides instead. One success among three gives true,
            // none gives false.
            if (settings.formulaOkOnly) answer.succeeded = r.succeeded > 0;
            return answer;
        }
        case Command::Geometry: {
            const GeometryResult r = CalculateGeometry(settings.geometryTool, fields, FieldCount(settings),
                                                       settings.units, settings.format);
            if (r.status == CalcStatus::Skipped) return Fail(answer, std::string(EmptyInput));
            if (r.status != CalcStatus::Succeeded) return Fail(answer, r.message);
            // May append several points for one request, which is why it takes the list itself and
            // both the name and the request's text.
            AppendGeometryPoints(r, name, text, answer.points);
            return answer;
        }
        // The direction is fixed here and settings.nationalToGrid is not looked at;
        // settings.nationalSystem must already hold the index stored by the option reader.
        case Command::National: {
            // Only --from answers with WGS 84 points (--to with --gpx is refused as usage).
            const NationalResult r = CalculateNational(
                fields[0], static_cast<std::size_t>(settings.nationalSystem), NationalDirection::FromGrid);
            if (r.status == CalcStatus::Skipped) return Fail(answer, std::string(EmptyInput));
            if (r.status != CalcStatus::Succeeded) return Fail(answer, r.message);
            GeoPoint point;
            point.lat = r.lat;
            point.lon = r.lon;
            Add(answer, name, point, text);
            return answer;
        }
        case Command::Wherigo: {
            // Tested before the text is read, so an empty field gets the same message as in the
            // other commands.
            if (fields[0].empty()) return Fail(answer, std::string(EmptyInput));
            const WherigoRequest request = ReadWherigoRequest(fields[0]);
            if (!request.error.empty()) return Fail(answer, request.error);
            // The point the code stands for, as the command's other outputs write it.
            GeoPoint point;
            point.lat = WherigoDegrees(request.latE5);
            point.lon = WherigoDegrees(request.lonE5);
            Add(answer, name, point, text);
            return answer;
        }
        // A command without a case above fails with a message instead of passing as a success
        // without points.
        default: return Fail(answer, "This command answers with no points");
    }
}

}  // namespace norvane

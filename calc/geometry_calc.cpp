// CalculateGeometry: the Geometry page's Go, a tool's inputs read and its answers written as rows.

#include "calc/geometry_calc.h"

#include "calc/choice_table.h"
#include "calc/distance_units.h"
#include "calc/geometry_tools.h"
#include "calc/messages.h"
#include "calc/point_formats.h"
#include "calc/read_point.h"
#include "calc/typed_numbers.h"
#include "core/c_number.h"
#include "core/coord_parser.h"
#include "core/geo_point.h"
#include "core/text_trim.h"
#include "geometry/centroid.h"
#include "geometry/circle_crossing.h"
#include "geometry/circle_fit.h"
#include "geometry/circumcentre.h"
#include "geometry/line_circle.h"
#include "geometry/line_crossing.h"
#include "geometry/midpoint.h"
#include "geometry/reverse_projection.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace norvane {

namespace {

// The inputs of one run, read and converted; `error` set on the first that does not read.
class Reader {
public:
    explicit Reader(const DistanceUnit& unit) : unit_(unit) {}

    bool Point(const GeometryInput& input, const std::string& text, GeoPoint& point)
    {
        return ReadText(FixedMessage(input.caption), text, point);
    }

    bool Distance(const GeometryInput& input, const std::string& text, double& metres)
    {
        double value = 0.0;
        if (!ReadWholeNumber(text, value) || !std::isfinite(value)) {
            return Fail(FixedMessage(input.caption), FixedMessage(ErrorParsingDistance));
        }
        metres = value / unit_.perMetre;
        return true;
    }

    bool Azimuth(const GeometryInput& input, const std::string& text, double& degrees)
    {
        // Wholly an angle: "45,5" is a typo to report, not 45.
        if (!IsWholeAngle(text) || !ParseAngle(text, degrees) || !std::isfinite(degrees)) {
            return Fail(FixedMessage(input.caption), FixedMessage(ErrorParsingAngle));
        }
        return true;
    }

    // Every point of the texts, split at TAB and ';' (blank pieces skipped).
    bool Points(const std::string* texts, std::size_t count, std::vector<GeoPoint>& points)
    {
        for (std::size_t i = 0; i < count; ++i) {
            std::string_view rest = texts[i];
            while (true) {
                const std::size_t end = rest.find_first_of("\t;");
                const std::string_view piece = Trimmed(rest.substr(0, end));
                if (!piece.empty()) {
                    // More than the tool takes: stop reading, the count alone fails.
                    if (points.size() > CentroidMaxPoints) return true;
                    GeoPoint point;
                    Message caption = FormatMessage(MessageId::PointNumber,
                                                    {VerbatimMessage(std::to_string(points.size() + 1))});
                    if (!ReadText(std::move(caption), std::string(piece), point)) return false;
                    points.push_back(point);
                }
                if (end == std::string_view::npos) break;
                rest.remove_prefix(end + 1);
            }
        }
        return true;
    }

    Message error;

private:
    bool ReadText(Message caption, const std::string& text, GeoPoint& point)
    {
        std::string normalised = text;
        if (!ReadPoint(point, normalised)) {
            // A Reverse Wherigo code with wrong check digits or a short Plus code: say why.
            Message refusal = ReadPointRefusal(normalised);
            return Fail(std::move(caption),
                        refusal.empty() ? FixedMessage(ErrorParsingCoordinates) : std::move(refusal));
        }
        if (!std::isfinite(point.lat) || !std::isfinite(point.lon))
            return Fail(std::move(caption), FixedMessage(ErrorParsingCoordinates));
        // The parser takes latitudes beyond 90 as typed; no geodesic reaches them.
        if (point.lat < -90.0 || point.lat > 90.0)
            return Fail(std::move(caption), FixedMessage("Latitude beyond 90°"));
        return true;
    }

    bool Fail(Message caption, Message message)
    {
        error = FormatMessage(MessageId::Labelled, {std::move(caption), std::move(message)});
        return false;
    }

    const DistanceUnit& unit_;
};

// Six decimals; a value that rounds to zero is written without a sign.
std::string Number(double value)
{
    if (std::fabs(value) < 5e-7) value = 0.0;
    return FormatFixed(value, 6);
}

// Where a crossing lies on the lines, so that a bearing turned the wrong way shows.
const char* AheadOrBehind(double alongA, double alongB)
{
    if (alongA >= 0.0 && alongB >= 0.0) return "Ahead on both lines";
    if (alongA < 0.0 && alongB < 0.0) return "Behind the start of both lines";
    return alongA < 0.0 ? "Behind the start of line A" : "Behind the start of line B";
}

const char* CrossingCount(int count)
{
    switch (count) {
        case 0: return "0";
        case 1: return "1";
        default: return "2";
    }
}

}  // namespace

GeometryResult CalculateGeometry(int toolIndex, const std::string* inputs, std::size_t count, int unitsIndex,
                                 int formatIndex)
{
    GeometryResult out;
    const GeometryTool& tool = ChoiceOrFirst(GeometryTools, toolIndex);
    const DistanceUnit& unit = ChoiceOrFirst(DistanceUnits, unitsIndex);
    const PointFormat& format = ChoiceOrFirst(PointFormats, formatIndex);

    std::string texts[GeometryInputMax];
    for (std::size_t i = 0; i < GeometryInputMax && i < count; ++i) texts[i] = inputs[i];
    Reader read(unit);

    std::vector<GeoPoint> points;  // the centroid's
    if (tool.kind == GeometryToolKind::Centroid) {
        if (!read.Points(inputs, count, points)) {
            out.status = CalcStatus::Failed;
            out.message = read.error;
            return out;
        }
        if (points.empty()) {
            out.message = FormatMessage(MessageId::Missing, {FixedMessage("Points")});
            return out;  // Skipped
        }
    } else {
        std::vector<Message> missing;
        for (std::size_t i = 0; i < tool.inputCount; ++i) {
            if (texts[i].empty()) missing.push_back(FixedMessage(tool.inputs[i].caption));
        }
        if (!missing.empty()) {
            out.message = FormatMessage(MessageId::Missing, {ListMessage(std::move(missing))});
            return out;  // Skipped
        }
    }

    // The inputs in table order: points and numbers (metres or degrees).
    GeoPoint p[GeometryInputMax];
    double x[GeometryInputMax] = {};
    if (tool.kind != GeometryToolKind::Centroid) {
        for (std::size_t i = 0; i < tool.inputCount; ++i) {
            const GeometryInput& input = tool.inputs[i];
            bool ok = true;
            switch (input.kind) {
                case GeometryInputKind::Point: ok = read.Point(input, texts[i], p[i]); break;
                case GeometryInputKind::Distance: ok = read.Distance(input, texts[i], x[i]); break;
                case GeometryInputKind::Azimuth: ok = read.Azimuth(input, texts[i], x[i]); break;
                case GeometryInputKind::Points: break;
            }
            if (!ok) {
                out.status = CalcStatus::Failed;
                out.message = read.error;
                return out;
            }
        }
    }

    const auto fail = [&](GeometryFailure failure) {
        out.status = CalcStatus::Failed;
        out.message = FixedMessage(Describe(failure));
        return out;
    };
    const auto length = [&](double metres) { return Number(metres * unit.perMetre); };
    const auto row = [&](std::size_t i, const char* caption, const GeoPoint& point, std::string value1 = {},
                         std::string value2 = {}) {
        out.rows[i].caption = caption;
        out.rows[i].point = format.write(point);
        out.rows[i].position = point;
        out.rows[i].values[0] = std::move(value1);
        out.rows[i].values[1] = std::move(value2);
        if (i + 1 > out.rowCount) out.rowCount = i + 1;
    };

    switch (tool.kind) {
        case GeometryToolKind::Midpoint: {
            const Midpoint m = MidpointOf(p[0], p[1]);
            if (m.failure != GeometryFailure::None) return fail(m.failure);
            row(0, "Midpoint", m.point, length(m.distance));
            out.fields = {{"Midpoint", out.rows[0].point}, {"Distance A-B", out.rows[0].values[0], true}};
            break;
        }
        case GeometryToolKind::Centre: {
            const Circumcentre c = CentreOfThree(p[0], p[1], p[2]);
            if (c.failure != GeometryFailure::None) return fail(c.failure);
            row(0, "Centre", c.point, length(c.radius));
            out.fields = {{"Centre", out.rows[0].point}, {"Radius", out.rows[0].values[0], true}};
            break;
        }
        case GeometryToolKind::Centroid: {
            const Centroid c = CentroidOf(points.data(), points.size());
            if (c.failure != GeometryFailure::None) return fail(c.failure);
            row(0, "Vector mean", c.vectorMean);
            row(1, "Plain mean", c.plainMean);
            out.fields = {{"Vector mean", out.rows[0].point}, {"Plain mean", out.rows[1].point}};
            out.message =
                FormatMessage(MessageId::CentroidOfPoints, {VerbatimMessage(std::to_string(points.size()))});
            break;
        }
        case GeometryToolKind::Lines:
        case GeometryToolKind::LinesThrough: {
            const LineCrossing c = tool.kind == GeometryToolKind::Lines
                                       ? CrossingOfLines(p[0], x[1], p[2], x[3])
                                       : CrossingOfLinesThrough(p[0], p[1], p[2], p[3]);
            if (c.failure != GeometryFailure::None) return fail(c.failure);
            row(0, "Crossing", c.point, length(c.distanceA), length(c.distanceB));
            out.fields = {{"Crossing", out.rows[0].point},
                          {"Along A", out.rows[0].values[0], true},
                          {"Along B", out.rows[0].values[1], true}};
            out.message = FixedMessage(AheadOrBehind(c.distanceA, c.distanceB));
            break;
        }
        case GeometryToolKind::LineCircle: {
            const LineCircleCrossings c = CrossingsOfLineAndCircle(p[0], x[1], p[2], x[3]);
            if (c.failure != GeometryFailure::None) return fail(c.failure);
            static const char* const captions[2] = {"Crossing 1", "Crossing 2"};
            for (int i = 0; i < c.count; ++i) {
                row(static_cast<std::size_t>(i), c.count == 1 ? "Touching" : captions[i], c.points[i],
                    length(c.distances[i]));
            }
            out.fields = {{"Crossings", CrossingCount(c.count)},
                          {"Crossing 1", out.rows[0].point},
                          {"From A", out.rows[0].values[0], true},
                          {"Crossing 2", out.rows[1].point},
                          {"From A", out.rows[1].values[0], true}};
            out.message = FixedMessage(c.count == 0   ? "No crossing: the line misses the circle"
                                       : c.count == 1 ? "The line touches the circle"
                                                      : "2 crossings, the nearer to A first");
            break;
        }
        case GeometryToolKind::Circles: {
            const CircleCrossings c = CrossingsOfCircles(p[0], x[1], p[2], x[3]);
            if (c.failure != GeometryFailure::None) return fail(c.failure);
            static const char* const captions[2] = {"Crossing 1", "Crossing 2"};
            for (int i = 0; i < c.count; ++i) {
                row(static_cast<std::size_t>(i), c.count == 1 ? "Touching" : captions[i], c.points[i]);
            }
            std::string nearest;
            if (c.count == 0) {
                row(0, "Halfway", c.nearest);
                nearest = out.rows[0].point;
            }
            out.fields = {{"Crossings", CrossingCount(c.count)},
                          {"Crossing 1", c.count > 0 ? out.rows[0].point : std::string()},
                          {"Crossing 2", out.rows[1].point},
                          {"Nearest approach", nearest}};
            out.message = FixedMessage(c.count == 0   ? "The circles do not meet; halfway across the gap:"
                                       : c.count == 1 ? "The circles touch"
                                                      : "2 crossings, the northern first");
            break;
        }
        case GeometryToolKind::Trilateration: {
            const GeoPoint centres[3] = {p[0], p[2], p[4]};
            const double radii[3] = {x[1], x[3], x[5]};
            const CircleFit f = FitOfCircles(centres, radii);
            if (f.failure != GeometryFailure::None) return fail(f.failure);
            row(0, "Best fit", f.point, length(f.largestLeftover));
            out.fields = {{"Best fit", out.rows[0].point}, {"Largest miss", out.rows[0].values[0], true}};
            break;
        }
        case GeometryToolKind::ReverseProjection: {
            const ReverseProjection r = StartOfProjection(p[0], x[1], x[2]);
            if (r.failure != GeometryFailure::None) return fail(r.failure);
            row(0, "Start", r.start);
            out.fields = {{"Start", out.rows[0].point}};
            break;
        }
    }
    out.status = CalcStatus::Succeeded;
    return out;
}

}  // namespace norvane

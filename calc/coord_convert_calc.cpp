// CalculateCoordConversion: the Coord Conversion page's Go, one point in every notation.

#include "calc/coord_convert_calc.h"

#include "calc/messages.h"
#include "calc/read_point.h"
#include "core/coord_format.h"
#include "core/geo_point.h"
#include "core/utm.h"
#include "grids/grid_text.h"
#include "grids/reverse_wherigo.h"

#include <string_view>

namespace norvane {

namespace {

std::string Joined(const std::string& first, std::string_view separator, const std::string& second)
{
    std::string text;
    text.reserve(first.size() + separator.size() + second.size());
    text += first;
    text += separator;
    text += second;
    return text;
}

}  // namespace

CoordConversionResult CalculateCoordConversion(const std::string& coordText, CoordGridRows rows)
{
    CoordConversionResult out;
    out.coordText = coordText;
    if (coordText.empty()) {
        return out;  // Skipped: nothing shown, cleared or saved
    }
    GeoPoint point;
    if (!ReadPoint(point, out.coordText)) {  // the box shows the normal form either way
        out.status = CalcStatus::Failed;
        out.message = ReadPointRefusal(out.coordText);
        if (out.message.empty())
            out.message = FormatMessage(MessageId::CannotParseCoords, {VerbatimMessage(out.coordText)});
        return out;
    }
    out.status = CalcStatus::Succeeded;
    out.point = point;
    // Each two-angle text is its two one-angle texts joined as the formatters join them
    // ("," without a blank for degrees, ", " otherwise), so each angle is written once.
    out.latDeg = FormatLatDeg(point);
    out.lonDeg = FormatLonDeg(point);
    out.deg = Joined(out.latDeg, ",", out.lonDeg);
    out.latDegMin = FormatLatDegMin(point);
    out.lonDegMin = FormatLonDegMin(point);
    out.degMin = Joined(out.latDegMin, ", ", out.lonDegMin);
    out.latDegMinSec = FormatLatDegMinSec(point);
    out.lonDegMinSec = FormatLonDegMinSec(point);
    out.degMinSec = Joined(out.latDegMinSec, ", ", out.lonDegMinSec);
    out.utm = FormatUtm(point);
    if (rows == CoordGridRows::Filled) {
        GridTexts grids = GridTextsOf(point.lat, point.lon);
        out.mgrs = std::move(grids.mgrs);
        out.plusCode = std::move(grids.plusCode);
        out.maidenhead = std::move(grids.maidenhead);
        out.geohash = std::move(grids.geohash);
        out.reverseWherigo = FormatReverseWherigo(point.lat, point.lon);
    }
    return out;
}

}  // namespace norvane

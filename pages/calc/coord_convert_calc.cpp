#include "pages/calc/coord_convert_calc.h"

#include "core/coord_format.h"
#include "core/coord_parser.h"
#include "core/coord_parser_internal.h"
#include "core/coord_text.h"
#include "core/geo_point.h"
#include "core/utm.h"

namespace norvane {

CoordConversionResult CalculateCoordConversion(const std::string& coordText) {
    CoordConversionResult out;
    out.coordText = coordText;
    if (coordText.empty()) {
        return out;  // Skipped: nothing shown, cleared or saved
    }
    NormalizeCoordText(out.coordText);

    GeoPoint point;
    if (!ParseNormalText(point, out.coordText)) {
        out.status = CalcStatus::Failed;
        out.message = "Cannot parse coords " + out.coordText;
        return out;
    }
    out.status = CalcStatus::Succeeded;
    out.latDeg = FormatLatDeg(point);
    out.lonDeg = FormatLonDeg(point);
    out.deg = FormatDeg(point);
    out.latDegMin = FormatLatDegMin(point);
    out.lonDegMin = FormatLonDegMin(point);
    out.degMin = FormatDegMin(point);
    out.latDegMinSec = FormatLatDegMinSec(point);
    out.lonDegMinSec = FormatLonDegMinSec(point);
    out.degMinSec = FormatDegMinSec(point);
    out.utm = FormatUtm(point);
    return out;
}

}  // namespace norvane

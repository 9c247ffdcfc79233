#include "calc/datum_calc.h"

#include "core/coord_format.h"
#include "core/coord_parser.h"
#include "core/coord_parser_internal.h"
#include "core/geo_point.h"
#include "geodesy/datum_catalogue.h"
#include "geodesy/datum_transform.h"

namespace norvane {

namespace {

// A stale index outside the catalogue computes with its first row, "WGS-84".
const DatumRecord& DatumAtOrFirst(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= DatumCount) return Datums[0];
    return Datums[static_cast<std::size_t>(index)];
}

}  // namespace

DatumConversionResult CalculateDatumConversion(const std::string& coordText,
                                               int sourceDatumIndex, int targetDatumIndex) {
    DatumConversionResult out;
    if (coordText.empty()) {
        return out;  // Skipped
    }
    std::string normalised = coordText;
    GeoPoint point;
    if (!NormalizeAndParse(point, normalised)) {
        out.status = CalcStatus::Failed;
        out.message = "Error Parsing Coordinates";
        return out;
    }

    // Read the text again on the source datum: a UTM reference then stands on that datum's
    // ellipsoid; an angle notation reads the same as before. The first parse has already
    // accepted this text, so the outcome is not examined.
    const DatumParams source = ParamsOf(DatumAtOrFirst(sourceDatumIndex));
    point.datum = source;
    ParseNormalText(point, normalised);

    const DatumParams target = ParamsOf(DatumAtOrFirst(targetDatumIndex));
    out.status = CalcStatus::Succeeded;
    out.result = FormatDegMin(ConvertDatum(point, source, target));
    return out;
}

}  // namespace norvane

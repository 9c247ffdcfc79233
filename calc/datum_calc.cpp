// CalculateDatumConversion: the Datum Conversion page's Go, a point moved from one datum to another.

#include "calc/datum_calc.h"

#include "calc/choice_table.h"
#include "calc/messages.h"
#include "calc/read_point.h"
#include "core/coord_format.h"
#include "core/geo_point.h"
#include "geodesy/datum_catalogue.h"
#include "geodesy/datum_transform.h"

namespace norvane {

DatumConversionResult CalculateDatumConversion(const std::string& coordText, int sourceDatumIndex,
                                               int targetDatumIndex)
{
    DatumConversionResult out;
    if (coordText.empty()) {
        return out;  // Skipped
    }
    std::string normalised = coordText;
    GeoPoint point;
    if (!ReadPoint(point, normalised)) {
        out.status = CalcStatus::Failed;
        out.message = ReadPointRefusal(normalised);  // a Reverse Wherigo code that is not valid
        if (out.message.empty()) out.message = FixedMessage(ErrorParsingCoordinates);
        return out;
    }

    // Read the text again on the source datum: a UTM reference then stands on that datum's
    // ellipsoid; an angle notation, an MGRS reference or a Plus code reads the same as before.
    // The first reading has already accepted this text, so the outcome is not examined.
    const DatumParams source = ParamsOf(ChoiceOrFirst(Datums, sourceDatumIndex));
    point.datum = source;
    std::string again = coordText;
    ReadPoint(point, again);

    const DatumParams target = ParamsOf(ChoiceOrFirst(Datums, targetDatumIndex));
    out.status = CalcStatus::Succeeded;
    out.point = ConvertDatum(point, source, target);
    out.result = FormatDegMin(out.point);
    return out;
}

}  // namespace norvane

// CalculateGrids: what `norvane-cli grids` answers for one coordinate text, its five grid references.

#include "calc/grids_calc.h"

#include "calc/messages.h"
#include "calc/read_point.h"
#include "core/geo_point.h"
#include "grids/reverse_wherigo.h"

namespace norvane {

GridsResult CalculateGrids(const std::string& coordText)
{
    GridsResult out;
    // ReadPoint rewrites its text argument in place, so it works on the result's copy and the
    // caller's text stays as given.
    out.coordText = coordText;
    if (coordText.empty()) return out;  // Skipped
    GeoPoint point;
    if (!ReadPoint(point, out.coordText)) {
        out.status = CalcStatus::Failed;
        // A specific refusal takes precedence; the general message is used only when this one
        // comes back empty.
        out.message = ReadPointRefusal(out.coordText);
        if (out.message.empty())
            out.message = FormatMessage(MessageId::CannotParseCoords, {VerbatimMessage(out.coordText)});
        return out;
    }
    // The parser accepts a latitude such as 95 as typed, so the range is checked here, before any
    // grid text is made.
    if (!HasGridTexts(point.lat, point.lon)) {
        out.status = CalcStatus::Failed;
        out.message = FormatMessage(MessageId::NoGridBeyondPoles, {VerbatimMessage(out.coordText)});
        return out;
    }
    out.status = CalcStatus::Succeeded;
    out.grids = GridTextsOf(point.lat, point.lon);
    out.reverseWherigo = FormatReverseWherigo(point.lat, point.lon);
    return out;
}

}  // namespace norvane

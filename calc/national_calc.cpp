// The National Grid page's calculation.
#include "calc/national_calc.h"

#include "calc/messages.h"
#include "calc/read_point.h"
#include "core/coord_format.h"
#include "core/geo_point.h"
#include "national/national_systems.h"
#include "national/national_text.h"
#include "national/national_transform.h"

namespace norvane {
namespace {

// An index past the end falls back to row 0, so a stale selection still gives a system. This
// relies on the table having at least one row.
const NationalSystem& SystemAt(std::size_t index)
{
    std::size_t count = 0;
    const NationalSystem* systems = NationalSystems(count);
    return systems[index < count ? index : 0];
}

// Text made up only of whitespace counts as blank, and so does an empty one.
bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

// Fills the numbers and both notations from the same pair, so they can't disagree.
void WritePoint(NationalResult& out, double lat, double lon)
{
    GeoPoint point;
    point.lat = lat;
    point.lon = lon;
    out.lat = lat;
    out.lon = lon;
    out.degMin = FormatDegMin(point);
    out.deg = FormatDeg(point);
}

void WriteOperation(NationalResult& out, const NationalOperation& operation)
{
    out.operationName = operation.name;
    out.accuracy = operation.accuracy;
    out.operation = DescribeOperation(operation);
}

// Works on a copy of the result, so fields filled before the failure survive, such as the
// coordText ReadPoint has rewritten.
NationalResult Failed(NationalResult out, Message message)
{
    out.status = CalcStatus::Failed;
    out.message = std::move(message);
    return out;
}

}  // namespace

std::size_t NationalSystemCount()
{
    std::size_t count = 0;
    NationalSystems(count);
    return count;
}

const char* NationalSystemListText(std::size_t index)
{
    return SystemAt(index).listText.data();
}

// The match is exact, including case, and the first one wins. Without a match, index keeps its old
// value.
bool FindNationalSystemIndex(const std::string& name, std::size_t& index)
{
    std::size_t count = 0;
    const NationalSystem* systems = NationalSystems(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (systems[i].name == name) {
            index = i;
            return true;
        }
    }
    return false;
}

NationalResult CalculateNational(const std::string& text, std::size_t system, NationalDirection direction)
{
    NationalResult out;
    out.coordText = text;
    if (IsBlank(text)) {
        // The status stays Skipped, its default; only the message is set.
        out.message = FormatMessage(MessageId::Missing, {FixedMessage("Coordinate")});
        return out;
    }
    const NationalSystem& chosen = SystemAt(system);
    Message message;
    if (direction == NationalDirection::ToGrid) {
        GeoPoint point;
        if (!ReadPoint(point, out.coordText)) return Failed(out, FixedMessage(ErrorParsingCoordinates));
        NationalCoords grid;
        if (!ToNationalGrid(chosen, point.lat, point.lon, grid, message))
            return Failed(out, std::move(message));
        // The text is written with the system the conversion reports in grid.system, which need
        // not be the chosen row.
        out.gridText = FormatNationalText(*grid.system, grid.easting, grid.northing);
        out.easting = grid.easting;
        out.northing = grid.northing;
        // Going to the grid, the point shown is the one read, not one converted back from the
        // grid.
        WritePoint(out, point.lat, point.lon);
        WriteOperation(out, *grid.operation);
    } else {
        double easting = 0.0;
        double northing = 0.0;
        // Reads the original text, so coordText stays as typed in this direction.
        if (!ReadNationalText(chosen, text, easting, northing, message))
            return Failed(out, std::move(message));
        double lat = 0.0;
        double lon = 0.0;
        const NationalOperation* operation = nullptr;
        if (!FromNationalGrid(chosen, easting, northing, lat, lon, operation, message))
            return Failed(out, std::move(message));
        // A row with epsg 0 stands for no single zone, so the zone that writes the text is found
        // from the easting; any other row writes its own.
        const NationalSystem* actual = chosen.epsg == 0 ? GaussKruegerZoneOfEasting(easting) : &chosen;
        out.gridText = FormatNationalText(*actual, easting, northing);
        out.easting = easting;
        out.northing = northing;
        WritePoint(out, lat, lon);
        WriteOperation(out, *operation);
    }
    // Set last, once both directions have filled their fields; every failure has returned before
    // this.
    out.status = CalcStatus::Succeeded;
    return out;
}

}  // namespace norvane

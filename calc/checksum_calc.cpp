// CalculateChecksums: the Checksums page's Go, digit sums and digital roots of a coordinate text.

#include "calc/checksum_calc.h"

#include "calc/read_point.h"
#include "codetools/digit_sum.h"
#include "core/coord_text.h"
#include "core/geo_point.h"
#include "find/listing_finder.h"

namespace norvane {

ChecksumResult CalculateChecksums(const std::string& coordText)
{
    ChecksumResult out;
    if (coordText.empty()) {
        return out;  // Skipped: the boxes keep their earlier results
    }
    // The reading only decides whether the text is split at all; the point is not used.
    std::string copy = coordText;
    std::string read = coordText;
    GeoPoint point;
    std::string latHalf;
    std::string lonHalf;
    Finding found;
    if (ReadPointOrdinarily(point, read)) {
        SplitLatLon(copy, latHalf, lonHalf);
        out.status = CalcStatus::Succeeded;
    } else if (FindSingleCoordinate(coordText, found)) {
        // Read as a listing writes it ("N 47° 22,500 E 008° 32,700"): the ordinary cut would fall
        // at the decimal comma, so the halves are where the finder found them.
        if (found.lonBegin > found.begin) {
            latHalf = coordText.substr(found.begin, found.lonBegin - found.begin);
            lonHalf = coordText.substr(found.lonBegin, found.end - found.lonBegin);
        } else {
            SplitLatLon(copy, latHalf, lonHalf);
        }
        out.status = CalcStatus::Succeeded;
    } else {
        out.status = CalcStatus::Failed;
    }
    out.latitude = DigitSum(latHalf);
    out.longitude = DigitSum(lonHalf);
    // Each half saturates at INT32_MAX; their sum saturates too, so no text can overflow it.
    const long long entire = static_cast<long long>(out.latitude) + out.longitude;
    out.entire = entire > 2147483647LL ? 2147483647 : static_cast<int>(entire);
    out.entireRoot = DigitalRoot(out.entire);
    out.latitudeRoot = DigitalRoot(out.latitude);
    out.longitudeRoot = DigitalRoot(out.longitude);
    return out;
}

}  // namespace norvane

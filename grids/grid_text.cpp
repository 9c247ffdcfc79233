// ReadGridReference and GridTextsOf: grid references read from a typed text and written for a point.

#include "grids/grid_text.h"

#include "grids/geohash.h"
#include "grids/maidenhead.h"
#include "grids/mgrs.h"
#include "grids/plus_code.h"

#include <cmath>

namespace norvane {

namespace {

// The precisions the page and the command line show: MGRS 1 m; Plus code 11 digits (about
// 3 m, the length phones show); Maidenhead 4 pairs, the whole published system (about 500 by
// 900 m); geohash 10 characters (about 0.6 m by 1.2 m).
constexpr int PlusCodeLength = 11;
constexpr int MaidenheadPairs = 4;
constexpr int GeohashLength = 10;

}  // namespace

GridRead ReadGridReference(std::string_view text, double& lat, double& lon, std::string& written,
                           Message* why)
{
    const GridRead mgrs = ReadMgrs(text, lat, lon, written, why);
    if (mgrs != GridRead::Other) return mgrs;
    return ReadPlusCode(text, lat, lon, written, why);
}

bool HasGridTexts(double lat, double lon)
{
    return std::isfinite(lat) && std::isfinite(lon) && lat >= -90.0 && lat <= 90.0;
}

GridTexts GridTextsOf(double lat, double lon)
{
    GridTexts texts;
    if (!HasGridTexts(lat, lon)) return texts;
    texts.mgrs = FormatMgrs(lat, lon);
    texts.utmUps = FormatUtmUps(lat, lon);
    texts.plusCode = FormatPlusCode(lat, lon, PlusCodeLength);
    texts.maidenhead = FormatMaidenhead(lat, lon, MaidenheadPairs);
    texts.geohash = FormatGeohash(lat, lon, GeohashLength);
    return texts;
}

}  // namespace norvane

#pragma once

// The parser's entry for a text already in normal form, for callers that have just
// normalised it (the page calculations): Parse without normalising again. Not for the window code.

#include "core/geo_point.h"

#include <string>
#include <string_view>

namespace norvane {

// What ParseCommonForm found.
enum class CommonForm { Parsed, Refused, Other };

// Parse for a text of the commonest typed form, "[-]D[.D],[ ][-]D[.D]" with digit runs D,
// which is its own normal form: Parsed or Refused as Parse decides, and Other, writing
// nothing, for a text of any other form. Lets a caller skip normalising such a text.
CommonForm ParseCommonForm(GeoPoint& point, std::string_view text);

// Parse on a text that is its own normal form (NormalizeCoordText leaves it unchanged);
// gives exactly what Parse gives for it.
bool ParseNormalText(GeoPoint& point, std::string_view normal);

// NormalizeCoordText on `text`, then ParseNormalText on it: how the page calculations read a
// typed text whose normal form they keep. A text of the commonest form is its own normal form
// and is read at once.
bool NormalizeAndParse(GeoPoint& point, std::string& text);

}  // namespace norvane

// British National Grid letter references read as points.
#include "national/bng_reference.h"

#include "core/ascii.h"
#include "national/national_systems.h"
#include "national/national_text.h"
#include "national/national_transform.h"

namespace norvane {

BngRead ReadBngReference(std::string_view text, double& lat, double& lon, std::string& written,
                         Message& message)
{
    if (!IsBngLetterShape(text)) return BngRead::NotBng;
    std::string letters;
    std::string digits;
    for (char c : text) {
        if (ascii::IsLetter(c)) letters += ascii::ToUpper(c);
        if (ascii::IsDigit(c)) digits += c;
    }
    written = letters;
    if (!digits.empty()) {
        written += " " + digits.substr(0, digits.size() / 2) + " " + digits.substr(digits.size() / 2);
    }
    const NationalSystem& bng = *FindNationalSystem("bng");
    double easting = 0.0;
    double northing = 0.0;
    if (!ReadNationalText(bng, text, easting, northing, message)) return BngRead::Refused;
    if (!FromBritishGrid(easting, northing, lat, lon, message)) return BngRead::Refused;
    return BngRead::Read;
}

}  // namespace norvane

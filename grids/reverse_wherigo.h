#pragma once

// Reverse Wherigo codes: three six-digit groups that carry a point to five decimals of a degree.

#include "core/message.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace norvane {

// The coding of the "Reverse Wherigo" cartridges. Of the 18 digits a1..a6 b1..b6 c1..c6, a4 names
// the hemispheres (1 N/E, 2 S/E, 3 N/W, 4 S/W), b3 and c3 are check digits, and the other 15 are
// the latitude dd.ddddd and the longitude ddd.ddddd placed by one of two digit maps; the parity of
// c2 + c5 chooses the map. Both maps put the same two point digits in c2 and c5 (the fifth
// latitude decimal, the fourth longitude decimal), so every point has exactly one code and the
// writer has no choice of map to make. Each check digit is 11 - (a weighted sum mod 11) over
// eight of the other digits, with 10 written 0 and 11 written 5.
//   "104181 924569 248105"  N 46.21101 E 25.59849 (c2 + c5 = 4: the first map)
//   "569119 445102 689971"  N 49.96975 E 11.61284 (c2 + c5 = 15: the second map)

// What a text made of a Reverse Wherigo reading.
enum class WherigoStatus {
    NotACode,     // not three six-digit groups nor an 18-digit run; nothing else is set
    Read,         // a valid code: the point is set
    CheckDigits,  // the shape, but b3 or c3 is not what the other digits give
    Hemisphere,   // the check digits match but a4 is not 1-4
    Range,        // a valid code of a latitude beyond 90 or a longitude beyond 180 degrees
};

// One reading. The point is kept as whole hundred-thousandths of a degree, so that it is exact;
// Degrees turns it into the double nearest the decimal, as the coordinate parser reads "46.21101".
struct WherigoReading {
    WherigoStatus status = WherigoStatus::NotACode;
    std::string code;        // unless NotACode: the 18 digits as "104181 924569 248105"
    std::int32_t latE5 = 0;  // Read: latitude in 1e-5 degrees, north positive
    std::int32_t lonE5 = 0;  // Read: longitude in 1e-5 degrees, east positive
};

// Reads a text that is entirely one code: ASCII white space around it, the three groups separated
// by white space holding at most one comma or semicolon ("104181 924569 248105",
// "104181,924569,248105", "104181\n924569\n248105", "104181; 924569; 248105"), or 18 digits in
// one run. Leading zeros count: every group has exactly six digits.
WherigoReading ReadReverseWherigo(std::string_view text);

// The degrees of a whole number of hundred-thousandths: the double nearest the decimal.
double WherigoDegrees(std::int32_t e5);

// The message for a reading that is not Read: "Reverse Wherigo check digits do not match:
// 580498 850012 847837", "Reverse Wherigo hemisphere digit is not 1-4: …", "Reverse Wherigo code
// beyond 90 or 180 degrees: …"; empty for Read and NotACode.
Message WherigoMessage(const WherigoReading& reading);

// The code of a point given in whole hundred-thousandths of a degree (|lat| <= 9,000,000,
// |lon| <= 18,000,000; otherwise ""), its check digits filled: "104181 924569 248105". Zero
// counts as north and east.
std::string ReverseWherigoCodeE5(std::int32_t latE5, std::int32_t lonE5);

// The code of a point in degrees, "" where there is none (an angle not finite, a latitude beyond
// ±90). The longitude is first brought into [-180, 180). Each angle is then written as its
// correctly rounded 8-decimal text (the decimal degrees the program shows) and that decimal is
// truncated, not rounded, to five decimals towards zero: 46.2110199 gives 46.21101, -87.088359
// gives -87.08835. Every exact 5-decimal value thus keeps its digits, where the product with
// 100000 would lose one for 7.6% of them (1.00002 * 100000 is 100001.99999999999).
std::string FormatReverseWherigo(double lat, double lon);

// The five-decimal truncation FormatReverseWherigo codes, in hundred-thousandths; false where it
// writes no code.
bool TruncatedWherigoE5(double lat, double lon, std::int32_t& latE5, std::int32_t& lonE5);

}  // namespace norvane

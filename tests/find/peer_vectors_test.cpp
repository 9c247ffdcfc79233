// The coordinate-parsing test vectors that c:geo (GeoPointParserTest) and GC Wizard (the DMM parser
// test) publish, read by the finder; each row says whether we agree and, where not, why.

#include "find/listing_finder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace norvane {
namespace {

// Runs a table of coordinate texts through FindAll and checks, row by row, that the finder agrees
// or disagrees with the peer exactly as the row records. Only the first finding of kind Coordinate
// is judged. It is held against the peer's point when the peer reads one, and its mere presence is
// a disagreement when the peer refuses the text. The verdict is then compared with the recorded
// flag, so a finder that starts to agree on a row marked as different fails just as one that stops
// agreeing does. After the last row the measured counts for each peer are printed.
struct Row {
    // Compared by content with "c:geo" to choose the counter. Anything else, even a misspelt name,
    // is counted under GC Wizard and no check fails.
    const char* peer;  // "c:geo" or "GC Wizard"
    // Handed to FindAll whole, line breaks included. Where a text holds two points, as in "N48
    // 01.194 E011 43.814 N58 01.194 E011 43.814", the row describes the first one, here latitude
    // 48.0199.
    const char* text;
    // With false, agreement means that no Coordinate finding comes back at all; findings of
    // another kind do not count against the finder.
    bool peerReads;  // the peer reads a point (lat, lon); false: it refuses the text
    // Decimal degrees, south and west negative, so "S 90° 00′ W 180° 00′" is -90, -180. In rows
    // the peer refuses, the 0, 0 only fills the fields: the comparison still runs on them, but its
    // result is not used.
    double lat, lon;
    // This is the expected verdict, not a switch that skips the row. When the finder's behaviour
    // changes on purpose, the flag has to change with it, in either direction, or the test fails.
    bool agree;       // whether the finder gives the same answer
    // Only printed when a row fails. A reading described here is not checked: for "47,648883,
    // 122,348067", refused by the peer, the test demands that some coordinate is found but not
    // which one.
    const char* why;  // where it does not: the reason for our answer
};

// Degrees plus minutes over 60: 56.031 / 60 is 0.93385, so this is 49.93385. The minutes are
// written with a decimal point, which keeps the division in floating point.
constexpr double RefLat = 49 + 56.031 / 60;
// 38.564 / 60 is about 0.642733, which gives 8.642733. Rows with leading zeros in the text, such
// as "E08° 38.564'", expect this same value.
constexpr double RefLon = 8 + 38.564 / 60;
// About 47.6488833. The rows in plain decimal degrees write 47.648883 instead; the two differ by
// roughly 3e-7, less than the tolerance of 1e-6, so either form could stand in either row.
constexpr double SeaLat = 47 + 38.933 / 60;
// About 122.3480667 and positive, that is east. The row with "O" for the longitude letter expects
// this value too, so "O" has to read as east there and not as west.
constexpr double SeaLon = 122 + 20.884 / 60;
// 12.312 / 60 is 0.2052, so this is 52.2052. The constant has no sign of its own: rows for the
// southern half write -GwLat, which negates degrees and minutes together.
constexpr double GwLat = 52 + 12.312 / 60;
// 20.2052, the partner of GwLat. Western rows negate it as a whole; writing -20 + 12.312 / 60
// instead would give -19.7948, a different place.
constexpr double GwLon = 20 + 12.312 / 60;

// clang-format off
const Row Rows[] = {
    {"c:geo", "N 49° 56.031 | E 8° 38.564", true, RefLat, RefLon, true, ""},
    {"c:geo", "N 49° 56.031", false, 0, 0, true, ""},
    {"c:geo", "N 51° 23.123' W ° 17.123", true, 51 + 23.123 / 60, -17.123 / 60, false,
     "a degree mark without its number is refused: the missing degrees are a guess"},
    {"c:geo", "N 49° 43' 57\" | E 2 12' 35", true, 49 + 43 / 60.0 + 57 / 3600.0, 2 + 12 / 60.0 + 35 / 3600.0, true, ""},
    {"c:geo", "N 49 43.95 E2°12.5833333333", true, 49 + 43.95 / 60, 2 + 12.5833333333 / 60, true, ""},
    {"c:geo", "N 49° 43' 57\" · E 2 12' 35", true, 49 + 43 / 60.0 + 57 / 3600.0, 2 + 12 / 60.0 + 35 / 3600.0, true, ""},
    {"c:geo", "Station3: N51 21.523 / E07 02.680", true, 51 + 21.523 / 60, 7 + 2.68 / 60, true, ""},
    {"c:geo", "N51 21.523 and some words in between, so there is no relation E07 02.680", false, 0, 0, true, ""},
    {"c:geo", "N 46° 27' 55,65''\nE 15° 53' 41,68''", true, 46 + 27 / 60.0 + 55.65 / 3600, 15 + 53 / 60.0 + 41.68 / 3600, true, ""},
    {"c:geo", "00° 00.000 E 036° 00.000", true, 0, 36, true, ""},
    {"c:geo", "N 23° 00.000 00° 00.000", true, 23, 0, true, ""},
    {"c:geo", "00° 00.000 00° 00.000", true, 0, 0, true, ""},
    {"c:geo", "47.648883  122.348067", true, 47.648883, 122.348067, true, ""},
    {"c:geo", "47.648883  -122.348067", true, 47.648883, -122.348067, true, ""},
    {"c:geo", "47,648883  122,348067", true, 47.648883, 122.348067, true, ""},
    {"c:geo", "47,648883  -122,348067", true, 47.648883, -122.348067, true, ""},
    {"c:geo", "47.648883,  122.348067", true, 47.648883, 122.348067, true, ""},
    {"c:geo", "47.648883,  -122.348067", true, 47.648883, -122.348067, true, ""},
    {"c:geo", "47.648883,  9.348067", true, 47.648883, 9.348067, true, ""},
    {"c:geo", "47,648883. 122,348067", true, 47.648883, 122.348067, false,
     "a full stop between the halves is no separator: it is refused"},
    {"c:geo", "47,648883. -122,348067", true, 47.648883, -122.348067, false,
     "a full stop between the halves is no separator: it is refused"},
    {"c:geo", "47,648883, 122,348067", true, 47.648883, 122.348067, true, ""},
    {"c:geo", "47,648883, +122,348067", true, 47.648883, 122.348067, true, ""},
    {"c:geo", "47,648883, -122,348067", true, 47.648883, -122.348067, true, ""},
    {"c:geo", "-47,648883, 9,348067", true, -47.648883, 9.348067, true, ""},
    {"c:geo", "47, 648883, -122, 348067", false, 0, 0, true, ""},
    {"c:geo", "47,648883,  122,348067", false, 0, 0, false,
     "read as 47.648883, 122.348067: the number of blanks after a comma is no sign of anything"},
    {"c:geo", "47,6488, 122,3480", false, 0, 0, true, ""},
    {"c:geo", "47, 648, 122, 3480", false, 0, 0, true, ""},
    {"c:geo", "47.648883  122.348067\u00a0", true, 47.648883, 122.348067, true, ""},
    {"c:geo", "N 47° 38.933 O 122° 20.884", true, SeaLat, SeaLon, true, ""},
    {"c:geo", "N47°38.933E122°20.884", true, SeaLat, SeaLon, true, ""},
    {"c:geo", "47. 648883 122.348067", true, 47.648883, 122.348067, true, ""},
    {"c:geo", "47.648883   122. 348067", true, 47.648883, 122.348067, true, ""},
    {"c:geo", "47. 648883   122. 348067", true, 47.648883, 122.348067, true, ""},
    {"c:geo", "N 47° 38. 933   E 122° 20. 884", true, SeaLat, SeaLon, true, ""},
    {"c:geo", "N  47 38. 933  E  122 20. 884", true, SeaLat, SeaLon, true, ""},
    {"c:geo", "N  47 38.   933  E  122 20.   884", false, 0, 0, true, ""},
    {"c:geo", "54S E 293848 N 3915114", true, 35.35806, 138.73111, true, ""},
    {"c:geo", "48N E 366494 N 143721", true, 1.3, 103.8, true, ""},
    {"c:geo", "47N E 801396 N 349434", true, 3.15785, 101.71165, true, ""},
    {"c:geo", "00° 00.000′ 000° 00.00′", true, 0, 0, true, ""},
    {"c:geo", "00° 00′ 00.00″ 000° 00′ 00.00″", true, 0, 0, true, ""},
    {"c:geo", "00° 00′ 000° 00′", true, 0, 0, true, ""},
    {"c:geo", "00° E 000°", true, 0, 0, true, ""},
    {"c:geo", "00° 00.001′ 000° 00.01′", false, 0, 0, false,
     "read: with marks on both halves the split is plain, so any value reads, not only zero"},
    {"c:geo", "00° 00′ 00.01″ 000° 00′ 00.01″", false, 0, 0, false,
     "read: with marks on both halves the split is plain, so any value reads, not only zero"},
    {"c:geo", "00° 01′ 000° 01′", false, 0, 0, false,
     "read: with marks on both halves the split is plain, so any value reads, not only zero"},
    {"c:geo", "01° E 000°", false, 0, 0, true, ""},
    {"c:geo", "N 12° 23.345′ E 123° 34.5AB′", false, 0, 0, true, ""},
    {"c:geo", "N 12° 23′ E 123° 3A′", false, 0, 0, true, ""},
    {"c:geo", "N 12° E 12A°", false, 0, 0, true, ""},
    {"c:geo", "N 12° 23′ 34″ E 123° 34′ 5A″", false, 0, 0, true, ""},
    {"c:geo", "N 12° 23′ 34.56″ E 123° 34′ 56.7A″", false, 0, 0, true, ""},
    {"c:geo", "-12.345678° 23.4ABCDE°", false, 0, 0, true, ""},
    {"c:geo", "N 07° 59.999′ W 059° 42′ 17.12″", false, 0, 0, false,
     "read: a half in minutes beside one in seconds is still one plain point"},
    {"c:geo", "S 59° 42′ 17.12″ -0.497234", false, 0, 0, true, ""},
    {"c:geo", "0.497234 E 007° 59.999′", false, 0, 0, true, ""},
    {"c:geo", "S 90° 00′ 00.00″ W 180° 00′ 00.00″", true, -90, -180, true, ""},
    {"c:geo", "S 89° 59′ 59.99″ W 179° 59′ 59.99″", true, -(89 + 59 / 60.0 + 59.99 / 3600), -(179 + 59 / 60.0 + 59.99 / 3600), true, ""},
    {"c:geo", "S 90° 00′ 00.01″ W 180° 00′ 00.00″", false, 0, 0, true, ""},
    {"c:geo", "S 90° 00′ 00.00″ W 180° 00′ 00.01″", false, 0, 0, true, ""},
    {"c:geo", "S 89° 59′ 60.00″ W 179° 59′ 59.99″", true, -90, -(179 + 59 / 60.0 + 59.99 / 3600), false,
     "refused: seconds (and minutes) must be below 60"},
    {"c:geo", "S 89° 59′ 59.99″ W 179° 59′ 60.00″", true, -(89 + 59 / 60.0 + 59.99 / 3600), -180, false,
     "refused: seconds must be below 60"},
    {"c:geo", "S 89° 59′ 60.01″ W 179° 59′ 59.99″", false, 0, 0, true, ""},
    {"c:geo", "S 89° 59′ 59.99″ W 179° 59′ 60.01″", false, 0, 0, true, ""},
    {"c:geo", "S 89° 60′ 00.00″ W 179° 59′ 60.00″", true, -90, -180, false, "refused: minutes must be below 60"},
    {"c:geo", "S 89° 59′ 60.00″ W 179° 60′ 00.00″", true, -90, -180, false, "refused: minutes must be below 60"},
    {"c:geo", "S 89° 60′ 00.01″ W 179° 59′ 59.99″", false, 0, 0, true, ""},
    {"c:geo", "S 89° 59′ 59.99″ W 179° 60′ 00.01″", false, 0, 0, true, ""},
    {"c:geo", "S 90° 00′ W 180° 00′", true, -90, -180, true, ""},
    {"c:geo", "S 89° 59′ W 179° 59′", true, -(89 + 59 / 60.0), -(179 + 59 / 60.0), true, ""},
    {"c:geo", "S 90° 01′ W 180° 00′", false, 0, 0, true, ""},
    {"c:geo", "S 90° 00′ W 180° 01′", false, 0, 0, true, ""},
    {"c:geo", "S 89° 60′ W 180° 00′", true, -90, -180, false, "refused: minutes must be below 60"},
    {"c:geo", "S 90° 00′ W 179° 60′", true, -90, -180, false, "refused: minutes must be below 60"},
    {"c:geo", "S 89° 61′ W 180° 00′", false, 0, 0, true, ""},
    {"c:geo", "S 90° 00′ W 179° 61′", false, 0, 0, true, ""},
    {"c:geo", "S 90° 00.000′ W 180° 00.000′", true, -90, -180, true, ""},
    {"c:geo", "S 89° 59.999′ W 179° 59.999′", true, -(89 + 59.999 / 60), -(179 + 59.999 / 60), true, ""},
    {"c:geo", "S 90° 00.001′ W 180° 00.000′", false, 0, 0, true, ""},
    {"c:geo", "S 90° 00.000′ W 180° 00.001′", false, 0, 0, true, ""},
    {"c:geo", "S 89° 60.000′ W 180° 00.000′", true, -90, -180, false, "refused: minutes must be below 60"},
    {"c:geo", "S 90° 00.000′ W 179° 60.000′", true, -90, -180, false, "refused: minutes must be below 60"},
    {"c:geo", "S 89° 60.001′ W 180° 00.000′", false, 0, 0, true, ""},
    {"c:geo", "S 90° 00.000′ W 179° 60.001′", false, 0, 0, true, ""},
    {"c:geo", "L 12\n M 13\n N 14\n O 15", false, 0, 0, true, ""},
    {"c:geo", "A=6 B=0 C=5 D=4 E=13\nN 48° 53.(A*C*E)+194   E 009° 11.((D*71)-0)-1\n"
              "N 48° 53.(6*5*13)+194  E 009° 11.((4*71)-0)-1\nN 48° 53.(390)+194     E 009° 11.((284)-0)-1",
     false, 0, 0, true, ""},
    {"c:geo", "S1: N 49 27.253", false, 0, 0, true, ""},
    {"c:geo", "N 52° 36.123 E 010° 06.456'", true, 52 + 36.123 / 60, 10 + 6.456 / 60, true, ""},
    {"c:geo", "N52° 36.123 E010°06.456", true, 52 + 36.123 / 60, 10 + 6.456 / 60, true, ""},
    {"c:geo", "N52 36.123 E010 06.456", true, 52 + 36.123 / 60, 10 + 6.456 / 60, true, ""},
    {"c:geo", "52° 10°", true, 52, 10, true, ""},
    {"c:geo", "52° -10°", true, 52, -10, true, ""},
    {"c:geo", "52,55123 10,56789", true, 52.55123, 10.56789, true, ""},
    {"c:geo", "52.55123° 10.56789°", true, 52.55123, 10.56789, true, ""},
    {"c:geo", "N12 34. 567\nW001 23.456", true, 12.576117, -1.390933, true, ""},
    {"c:geo", "N12 34.567\nW001 23. 456", true, 12.576117, -1.390933, true, ""},
    {"c:geo", "N12 34. 567\nW001 23. 456", true, 12.576117, -1.390933, true, ""},
    {"c:geo", "2.2.3.8", false, 0, 0, true, ""},
    {"c:geo", "6, 12, 16, 29", false, 0, 0, true, ""},
    {"c:geo", "N49° 56.031', E08° 38.564'", true, RefLat, RefLon, true, ""},
    {"c:geo", "@n1 (W) N48 01.194 E011 43.814\n@n2 (W) N48 01.194 E011 43.814", true, 48 + 1.194 / 60, 11 + 43.814 / 60, true, ""},
    {"c:geo", "@n1 (W) N 48° 01.194' · E 011° 43.814'\n@n2 (W) N 48° 01.194' · E 011° 43.814'", true, 48 + 1.194 / 60, 11 + 43.814 / 60, true, ""},
    {"c:geo", "N48 01.194 E011 43.814 N58 01.194 E011 43.814", true, 48 + 1.194 / 60, 11 + 43.814 / 60, true, ""},
    {"c:geo", "N48 01. 194 E011 43. 814 N58 01. 194 E011 43. 814", true, 48 + 1.194 / 60, 11 + 43.814 / 60, true, ""},

    {"GC Wizard", "52° 12.312' N 20° 12.312' E", true, GwLat, GwLon, true, ""},
    {"GC Wizard", "52° 12.312' S 20° 12.312' W", true, -GwLat, -GwLon, true, ""},
    {"GC Wizard", " 52°12.312′N 122°12.312′W", true, GwLat, -(122 + 12.312 / 60), true, ""},
    {"GC Wizard", "00° 12.312' S 000° 12.312' W", true, -12.312 / 60, -12.312 / 60, true, ""},
    {"GC Wizard", "52° 12.312' North 20° 12.312' Ost", true, GwLat, GwLon, true, ""},
    {"GC Wizard", "52° 12.312' South 20° 12.312' West", true, -GwLat, -GwLon, true, ""},
    {"GC Wizard", "52° 12 .312' North 20° 12. 312' West", true, GwLat, -GwLon, true, ""},
    {"GC Wizard", "52° 12 . 312' South 20° 12  . 312' West", true, -GwLat, -GwLon, false,
     "refused: one blank on one side of a point is a slip of the keyboard, more is two numbers"},
    {"GC Wizard", "52 12.312 North 20 12.312 East", true, GwLat, GwLon, true, ""},
    {"GC Wizard", "52 12.312 Süden 20 12.312 Westen", true, -GwLat, -GwLon, true, ""},
    {"GC Wizard", "52 12.312 N 20 12.312 E", true, GwLat, GwLon, true, ""},
    {"GC Wizard", "52 6.312 S 20 6.312 W", true, -(52 + 6.312 / 60), -(20 + 6.312 / 60), true, ""},
    {"GC Wizard", "52 06.312 S 20 06.312 W", true, -(52 + 6.312 / 60), -(20 + 6.312 / 60), true, ""},
    {"GC Wizard", "52 12.312N 20 12.312East", true, GwLat, GwLon, true, ""},
    {"GC Wizard", "52 12.312S 20 12.312West", true, -GwLat, -GwLon, true, ""},
    {"GC Wizard", "52 12.312'N 20°12.312'East", true, GwLat, GwLon, true, ""},
    {"GC Wizard", "52 12.312'S 20°12.312'West", true, -GwLat, -GwLon, true, ""},
    {"GC Wizard", "052 12.312'S 20°12.312'West", true, -GwLat, -GwLon, true, ""},
    {"GC Wizard", "52 12N, 20 12 East", true, 52.2, 20.2, true, ""},
    {"GC Wizard", "52 12 N 20 12 E", true, 52.2, 20.2, true, ""},
    {"GC Wizard", "52 06 S 20 6 W", true, -52.1, -20.1, true, ""},
    {"GC Wizard", "N 52°12.312’  E 004°06.312’", true, GwLat, 4 + 6.312 / 60, true, ""},
    {"GC Wizard", "N 52°12.312’,  E 004°06.312’", true, GwLat, 4 + 6.312 / 60, true, ""},
    {"GC Wizard", "N 52°12.312’ ,  E 004°06.312’", true, GwLat, 4 + 6.312 / 60, true, ""},
    {"GC Wizard", "N 52°12.312’ ; E 004°06.312’", true, GwLat, 4 + 6.312 / 60, true, ""},
    {"GC Wizard", "N 52° 12.312' E 20° 12.312'", true, GwLat, GwLon, true, ""},
    {"GC Wizard", "N 52°12.312' E 20°12.312'", true, GwLat, GwLon, true, ""},
    {"GC Wizard", "N 52°12. 312' E 20°12. 312'", true, GwLat, GwLon, true, ""},
    {"GC Wizard", "N 52° 12.312 E 20° 12.312", true, GwLat, GwLon, true, ""},
    {"GC Wizard", "N 052° 12.312 E 20° 12.312", true, GwLat, GwLon, true, ""},
    {"GC Wizard", "N 051° 39.688' E 006° 27.336'", true, 51.66146666666667, 6.4556, true, ""},
    {"GC Wizard", "N 152° 12.312 E 20° 12.312", true, 27.7948, -159.7948, false,
     "refused: a latitude beyond 90 degrees is a typing error, not a point over the pole"},
    {"GC Wizard", "Süd 52° 12.312 West20° 12.312", true, -GwLat, -GwLon, true, ""},
    {"GC Wizard", "N 52 12.312 E 20 12.312", true, GwLat, GwLon, true, ""},
    {"GC Wizard", "52 12.312 20 12.312", true, GwLat, GwLon, true, ""},
    {"GC Wizard", "-52 12.312 -20 12.312", true, -GwLat, -GwLon, true, ""},
    {"GC Wizard", "52 12.312, 20 12.312", true, GwLat, GwLon, true, ""},
    {"GC Wizard", "52 6.312, 20 06.312", true, 52 + 6.312 / 60, 20 + 6.312 / 60, true, ""},
    {"GC Wizard", "N52 12.312, E20 12.312", true, GwLat, GwLon, true, ""},
    {"GC Wizard", "N2 12,312, E020 12,312", true, 2 + 12.312 / 60, GwLon, true, ""},
    {"GC Wizard", "S2 12,312, W020 12,312", true, -(2 + 12.312 / 60), -GwLon, true, ""},
    {"GC Wizard", "Nord 52 12.312, Ost 20 12.312", true, GwLat, GwLon, true, ""},
    {"GC Wizard", "N52 12.15 E20 12.15", true, 52.2025, 20.2025, true, ""},
    {"GC Wizard", "N52 12 E20 12", true, 52.2, 20.2, true, ""},
    {"GC Wizard", "N 52 12 E 20 12", true, 52.2, 20.2, true, ""},
    {"GC Wizard", "52 12 20 12", true, 52.2, 20.2, false,
     "refused: four whole numbers split two and two is a guess (a phone number looks the same)"},
    {"GC Wizard", "52 6 20 06", true, 52.1, 20.1, false,
     "refused: four whole numbers split two and two is a guess"},
    {"GC Wizard", "-52 6 -20 06", true, -52.1, -20.1, false,
     "refused: whole minutes without letters or marks are too like prose"},
    {"GC Wizard", "-052 6 -20 06", true, -52.1, -20.1, false,
     "refused: whole minutes without letters or marks are too like prose"},
    {"GC Wizard", "N 52° 30.123 5 12", true, 52.50205, 5.2, false,
     "refused: only a longitude of 0 may lack its letter (geocaching.com's form)"},
    {"GC Wizard", "52 12.312S 20 12.312West SomeText", true, -GwLat, -GwLon, true, ""},
    {"GC Wizard", "52° 12.312' S 20° 12.312' W SomeMoreText", true, -GwLat, -GwLon, true, ""},
    {"GC Wizard", "52 12 N 20 12 E\nA: 1", true, 52.2, 20.2, true, ""},
    {"GC Wizard", "N52 12.312, E20 12.312, SomeText", true, GwLat, GwLon, true, ""},
    {"GC Wizard", "N52 12 E20 12\nA: 1, B: 2", true, 52.2, 20.2, true, ""},
    {"GC Wizard", "-52 6 -20 06SomeMoreText", true, -52.1, -20.1, false,
     "refused: a number run into a word is part of that word"},
};
// clang-format on

TEST(PeerVectors, AgreementIsAsRecorded)
{
    // Counts what the finder did, not what the rows record. Index 0 is c:geo and index 1 is GC
    // Wizard, the order that the summary line at the end relies on.
    int agreed[2] = {0, 0};
    int total[2] = {0, 0};
    // Failures inside the loop are reported with EXPECT, so one bad row does not hide the later
    // ones and the totals still cover the whole table.
    for (const Row& row : Rows) {
        // The std::string is needed for a comparison by content; comparing two const char pointers
        // with == would compare addresses, and equal literals need not share one.
        const int peer = std::string(row.peer) == "c:geo" ? 0 : 1;
        // Both flags start false for each row. If nothing is found, same therefore stays false,
        // and a row whose point the peer reads counts as a disagreement without further tests.
        bool found = false;
        bool same = false;
        // The order in which FindAll returns its findings matters: a correct point that came
        // second, behind another coordinate, would be judged by the first and fail.
        for (const Finding& f : FindAll(row.text)) {
            // Skipping, rather than stopping, lets a finding of another kind stand before the
            // coordinate without changing the verdict.
            if (f.kind != FindingKind::Coordinate) continue;
            // Set before the point is looked at, because for texts the peer refuses any coordinate
            // is a disagreement, wherever it lies.
            found = true;
            // UTM rows are checked against the peer's (rounded) published point.
            const double tolerance = f.form == std::string("UTM") ? 2e-4 : 1e-6;
            // Latitude and longitude are compared separately, in degrees. In latitude 1e-6 is
            // about 0.1 m and the UTM allowance of 2e-4 about 22 m. Longitude is not wrapped:
            // where a row expects -180, an answer of +180 names the same meridian but does not
            // pass.
            same = std::fabs(f.point.lat - row.lat) <= tolerance &&
                   std::fabs(f.point.lon - row.lon) <= tolerance;
            // Ends the search after the first coordinate. Without it a second point in the text,
            // like the N58 one, would overwrite same with its own result.
            break;
        }
        // For "S 89° 60′ W 180° 00′" the peer reads -90, -180. When the finder refuses it, same is
        // false, agree is false, and this equals the row's recorded false, so the test passes on a
        // disagreement.
        const bool agree = row.peerReads ? same : !found;
        // The message carries the text in full, since the table has no row numbers to go by, and
        // adds the recorded reason only for rows marked as different.
        EXPECT_EQ(agree, row.agree) << row.peer << ": " << row.text << (row.agree ? "" : "\n  recorded: ")
                                    << row.why;
        // A bool adds as 0 or 1. The measured verdict is added, so the printed figures stay true
        // even when some rows fail.
        agreed[peer] += agree;
        ++total[peer];
    }
    // Information only: nothing is asserted about the counts, and the line is printed whether or
    // not rows failed.
    std::printf("finder agrees with %d of %d c:geo vectors and %d of %d GC Wizard vectors\n", agreed[0],
                total[0], agreed[1], total[1]);
}

}  // namespace
}  // namespace norvane

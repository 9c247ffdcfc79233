// British National Grid letter references read wherever a point is read, and only where the
// ordinary reading refuses the text.
#include "calc/read_point.h"
#include "core/coord_parser.h"
#include "core/geo_point.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace norvane {
namespace {

// Every two-letter square of the British grid's 5 x 5 blocks (A-Z without I), both cases.
std::vector<std::string> AllSquares()
{
    std::vector<std::string> squares;
    const std::string letters = "ABCDEFGHJKLMNOPQRSTUVWXYZ";
    for (char a : letters) {
        for (char b : letters) {
            squares.push_back(std::string{a, b});
            squares.push_back(
                std::string{static_cast<char>(a - 'A' + 'a'), static_cast<char>(b - 'A' + 'a')});
        }
    }
    return squares;
}

// The shapes of a reference: letters alone, then 1 to 5 digits a side, as one run, as two runs,
// and with no blank after the letters; digits 0-9 cycling.
std::vector<std::string> ShapesOf(const std::string& square)
{
    std::vector<std::string> shapes = {square, square + " "};
    for (int n = 1; n <= 5; ++n) {
        std::string east;
        std::string north;
        for (int i = 0; i < n; ++i) {
            east += static_cast<char>('0' + (i * 3 + n) % 10);
            north += static_cast<char>('0' + (i * 7 + 2 * n) % 10);
        }
        shapes.push_back(square + " " + east + " " + north);
        shapes.push_back(square + east + north);
        shapes.push_back(square + " " + east + north);
        shapes.push_back(square + east + " " + north);
        shapes.push_back(square + " 0" + east.substr(1) + " 0" + north.substr(1));
        shapes.push_back(square + " " + std::string(static_cast<std::size_t>(n), '0') + " " +
                         std::string(static_cast<std::size_t>(n), '0'));
    }
    return shapes;
}

// Before letter references read anywhere: the ordinary reading (normal form, then the parser)
// refuses every shape of every square, so reading them changes no text that read before.
TEST(ReadPointBng, OrdinaryReadingRefusesEveryShape)
{
    int shapes = 0;
    for (const std::string& square : AllSquares()) {
        for (const std::string& shape : ShapesOf(square)) {
            GeoPoint point;
            std::string text = shape;
            EXPECT_FALSE(NormalizeAndParse(point, text))
                << '"' << shape << "\" reads as " << point.lat << " " << point.lon;
            ++shapes;
        }
    }
    EXPECT_EQ(shapes, 625 * 2 * 32);
}

TEST(ReadPointBng, ReadsAsBritishNationalGrid)
{
    struct Case {
        const char* text;
        const char* written;
        double lat, lon;  // ETRS89 of the square's centre (Ordnance Survey's test point TP09 lies in
                          // TQ 30624 78388: 51.48936564950 N 0.11992557180 W for 530624.974 178388.464)
        double tolerance;
    };
    const Case cases[] = {
        {"TQ 30624 78388", "TQ 30624 78388", 51.48936564950, -0.11992557180, 2e-5},
        {"tq3062478388", "TQ 30624 78388", 51.48936564950, -0.11992557180, 2e-5},
        {"TQ 3062 7838", "TQ 3062 7838", 51.48936564950, -0.11992557180, 1e-4},
    };
    for (const Case& c : cases) {
        GeoPoint point;
        std::string text = c.text;
        ASSERT_TRUE(ReadPoint(point, text)) << c.text;
        EXPECT_EQ(text, c.written);
        EXPECT_NEAR(point.lat, c.lat, c.tolerance) << c.text;
        EXPECT_NEAR(point.lon, c.lon, c.tolerance) << c.text;
    }
    // A square that is not the grid's, digits of unequal length: refused, written back.
    for (const char* bad : {"AA 123 456", "TQ 123 4567"}) {
        GeoPoint point;
        std::string text = bad;
        EXPECT_FALSE(ReadPoint(point, text)) << bad;
    }
}

}  // namespace
}  // namespace norvane

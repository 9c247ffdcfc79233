// The national transformations against the countries' published points, round trips, the
// operations chosen with the shipped grids, refusals and threads.
#include "national/national_transform.h"
#include "national/national_systems.h"
#include "national/national_text.h"
#include "national_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace norvane {
namespace {

using testing::Dms;
using testing::System;

std::vector<std::vector<std::string>> ReadTable(const std::string& file)
{
    std::ifstream in(std::string(NORVANE_NATIONAL_DATA) + "/" + file);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::vector<std::string> row;
        std::string field;
        while (fields >> field) row.push_back(field);
        rows.push_back(row);
    }
    return rows;
}

// Ordnance Survey's 40 OSTN15 test points, ETRS89 to the National Grid within 1 cm. Fails by
// metres when OSTN15 is not found and PROJ falls back to a Helmert set.
TEST(NationalTransform, Ostn15TestPoints)
{
    const auto rows = ReadTable("ostn15_test_points.txt");
    ASSERT_EQ(rows.size(), 40u);
    for (const auto& row : rows) {
        NationalCoords out;
        Message message;
        ASSERT_TRUE(ToNationalGrid(System("bng"), std::stod(row[1]), std::stod(row[2]), out, message))
            << row[0] << ": " << message;
        EXPECT_NEAR(out.easting, std::stod(row[3]), 0.01) << row[0];
        EXPECT_NEAR(out.northing, std::stod(row[4]), 0.01) << row[0];
    }
}

// NSGI's RDNAPTRANS 2018 self-validation points (a sample of 500 spread over the grid's box),
// ETRS89 to RD within 1 mm and back within 1 mm, for those inside RD's area of use (the file
// also covers Belgium, Germany and the North Sea; those are refused as outside).
TEST(NationalTransform, Rdnaptrans2018SelfValidation)
{
    const auto rows = ReadTable("rdnaptrans2018_z001_sample.txt");
    ASSERT_EQ(rows.size(), 500u);
    int inside = 0;
    for (const auto& row : rows) {
        const double lat = std::stod(row[1]);
        const double lon = std::stod(row[2]);
        NationalCoords out;
        Message message;
        if (!ToNationalGrid(System("rd"), lat, lon, out, message)) {
            EXPECT_NE(EnglishText(message).find("lies outside the area of Dutch RD"), std::string::npos) << message;
            continue;
        }
        ++inside;
        EXPECT_NEAR(out.easting, std::stod(row[4]), 0.001) << row[0];
        EXPECT_NEAR(out.northing, std::stod(row[5]), 0.001) << row[0];
        double backLat = 0;
        double backLon = 0;
        const NationalOperation* op = nullptr;
        ASSERT_TRUE(FromNationalGrid(System("rd"), std::stod(row[4]), std::stod(row[5]), backLat, backLon, op,
                                     message))
            << row[0];
        // 1 mm is about 9e-9 degrees of latitude.
        EXPECT_NEAR(backLat, lat, 1e-8) << row[0];
        EXPECT_NEAR(backLon, lon, 1.5e-8) << row[0];
    }
    EXPECT_GE(inside, 200);
}

// swisstopo's published points. The example of swisstopo's "Approximate formulas for the
// transformation between Swiss projection coordinates and WGS84": 46°02'38.87" N 8°43'49.79" E
// is LV95 2 699 999.76 / 1 099 999.97, LV03 699 999.76 / 99 999.97 (the formulas are good to
// about 1 m; measured here 1.1 m in the northing). And the fundamental point of both frames, the
// old observatory of Bern, is LV95 2 600 000 / 1 200 000 and LV03 600 000 / 200 000: the two
// operations (a Helmert set for LV95, CHENyx06 for LV03) must agree there within CHENyx06's 0.25 m.
TEST(NationalTransform, SwisstopoPoints)
{
    struct Case {
        const char* system;
        double easting, northing;
    };
    const Case cases[] = {{"lv95", 2699999.76, 1099999.97}, {"lv03", 699999.76, 99999.97}};
    for (const Case& c : cases) {
        NationalCoords out;
        Message message;
        ASSERT_TRUE(ToNationalGrid(System(c.system), Dms(46, 2, 38.87), Dms(8, 43, 49.79), out, message))
            << message;
        EXPECT_NEAR(out.easting, c.easting, 1.5) << c.system;
        EXPECT_NEAR(out.northing, c.northing, 1.5) << c.system;
    }
    double lat = 0;
    double lon = 0;
    const NationalOperation* op = nullptr;
    Message message;
    ASSERT_TRUE(FromNationalGrid(System("lv95"), 2600000, 1200000, lat, lon, op, message)) << message;
    NationalCoords lv03;
    ASSERT_TRUE(ToNationalGrid(System("lv03"), lat, lon, lv03, message)) << message;
    EXPECT_NEAR(lv03.easting, 600000, 0.25);
    EXPECT_NEAR(lv03.northing, 200000, 0.25);
}

// The Spire of Dublin as Ordnance Survey Ireland gives it in both of its grids: ITM 715830
// 734697 and Irish Grid O 15904 34671 (the two grids' example in OSi's and Wikipedia's
// descriptions of ITM). ITM is exact on ETRS89; the Irish Grid's Helmert set is good to 1 m.
TEST(NationalTransform, IrishGridsAgree)
{
    double lat = 0;
    double lon = 0;
    const NationalOperation* op = nullptr;
    Message message;
    ASSERT_TRUE(FromNationalGrid(System("itm"), 715830, 734697, lat, lon, op, message)) << message;
    NationalCoords irish;
    ASSERT_TRUE(ToNationalGrid(System("irish"), lat, lon, irish, message)) << message;
    EXPECT_NEAR(irish.easting, 315904, 1.5);
    EXPECT_NEAR(irish.northing, 234671, 1.5);
}

// Each system uses the operation of the grid shipped for it (or its exact/Helmert operation
// where none exists), never a fallback: this fails when a shipped grid is missing.
TEST(NationalTransform, OperationsUseTheShippedGrids)
{
    struct Case {
        const char* system;
        const char* grid;  // "" where the operation reads no grid
        double maxAccuracy;
    };
    // clang-format off
    const Case cases[] = {
        {"bng",         "uk_os_OSTN15_NTv2_OSGBtoETRS.tif", 0.03},
        {"irish",       "",                                  1.0},
        {"itm",         "",                                  0.0},
        {"lv95",        "",                                  0.1},
        {"lv03",        "ch_swisstopo_CHENyx06_ETRS.tif",    0.25},
        {"rd",          "nl_nsgi_rdtrans2018.tif",           0.001},
        {"gk2",         "de_adv_BETA2007.tif",               0.9},
        {"gk3",         "de_adv_BETA2007.tif",               0.9},
        {"gk4",         "de_adv_BETA2007.tif",               0.9},
        {"gk5",         "de_adv_BETA2007.tif",               0.9},
        {"gk",          "de_adv_BETA2007.tif",               0.9},
        {"at-m28",      "at_bev_AT_GIS_GRID.tif",            0.15},
        {"at-m31",      "at_bev_AT_GIS_GRID.tif",            0.15},
        {"at-m34",      "at_bev_AT_GIS_GRID.tif",            0.15},
        {"lambert93",   "",                                  0.1},
        {"lambert2e",   "fr_ign_ntf_r93.tif",                1.0},
        {"lambert72",   "be_ign_bd72lb72_etrs89lb08.tif",    0.01},
        {"lambert2008", "",                                  0.0},
    };
    // clang-format on
    std::size_t count = 0;
    NationalSystems(count);
    ASSERT_EQ(count, std::size(cases));
    for (const Case& c : cases) {
        Message message;
        const NationalOperation* op = NationalOperationOf(System(c.system), message);
        ASSERT_NE(op, nullptr) << c.system << ": " << message;
        EXPECT_NE(op->name.find(System(c.system).expectedOperation), std::string::npos)
            << c.system << ": " << op->name;
        EXPECT_NE(op->grids.find(c.grid), std::string::npos) << c.system << ": " << op->grids;
        if (c.grid[0] == '\0') {
            EXPECT_EQ(op->grids, "") << c.system;
        }
        EXPECT_GE(op->accuracy, 0.0) << c.system;
        EXPECT_LE(op->accuracy, c.maxAccuracy + 1e-9) << c.system;
    }
}

// Grid to WGS 84 and back within 1 mm, and WGS 84 to grid and back within 1 mm, on points
// spread over each country.
TEST(NationalTransform, RoundTrips)
{
    struct Case {
        const char* system;
        double south, west, north, east;  // a box inside the system's country
    };
    // clang-format off
    const Case cases[] = {
        {"bng", 50.2, -5.5, 58.5, 1.5},   {"irish", 51.8, -9.8, 55.1, -6.2}, {"itm", 51.8, -9.8, 55.1, -6.2},
        {"lv95", 46.0, 6.2, 47.6, 10.2},  {"lv03", 46.0, 6.2, 47.6, 10.2},   {"rd", 51.0, 3.6, 53.4, 7.0},
        {"gk2", 49.2, 6.2, 51.0, 7.4},    {"gk3", 47.6, 7.6, 54.5, 10.4},    {"gk4", 47.6, 10.6, 54.5, 13.4},
        {"gk5", 51.0, 13.6, 54.0, 14.9},  {"gk", 48.5, 8.0, 54.0, 14.0},     {"at-m28", 47.0, 9.6, 47.55, 11.7},
        {"at-m31", 46.7, 11.9, 48.6, 14.7}, {"at-m34", 46.8, 14.9, 48.7, 16.9}, {"lambert93", 43.5, -1.0, 50.5, 7.5},
        {"lambert2e", 43.5, -1.0, 50.5, 7.5}, {"lambert72", 50.0, 3.0, 51.3, 5.8}, {"lambert2008", 50.0, 3.0, 51.3, 5.8},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (int i = 0; i <= 4; ++i) {
            for (int j = 0; j <= 4; ++j) {
                const double lat = c.south + (c.north - c.south) * i / 4.0;
                const double lon = c.west + (c.east - c.west) * j / 4.0;
                NationalCoords grid;
                Message message;
                ASSERT_TRUE(ToNationalGrid(System(c.system), lat, lon, grid, message))
                    << c.system << " " << lat << " " << lon << ": " << message;
                double backLat = 0;
                double backLon = 0;
                const NationalOperation* op = nullptr;
                ASSERT_TRUE(FromNationalGrid(*grid.system, grid.easting, grid.northing, backLat, backLon, op,
                                             message))
                    << c.system << ": " << message;
                EXPECT_NEAR(backLat, lat, 1e-8) << c.system;
                EXPECT_NEAR(backLon, lon, 1.5e-8) << c.system;
                NationalCoords again;
                ASSERT_TRUE(ToNationalGrid(*grid.system, backLat, backLon, again, message)) << message;
                EXPECT_NEAR(again.easting, grid.easting, 0.001) << c.system;
                EXPECT_NEAR(again.northing, grid.northing, 0.001) << c.system;
            }
        }
    }
}

TEST(NationalTransform, Refusals)
{
    NationalCoords out;
    Message message;
    EXPECT_FALSE(ToNationalGrid(System("bng"), 40.0, 2.0, out, message));
    EXPECT_EQ(message, "N 40 00.000 E 2 00.000 lies outside the area of the British National Grid");
    EXPECT_FALSE(ToNationalGrid(System("lv95"), 52.0, 5.0, out, message));
    EXPECT_EQ(message, "N 52 00.000 E 5 00.000 lies outside the area of Swiss LV95");
    EXPECT_FALSE(ToNationalGrid(System("rd"), std::nan(""), 5.0, out, message));

    double lat = 0;
    double lon = 0;
    const NationalOperation* op = nullptr;
    EXPECT_FALSE(FromNationalGrid(System("lv95"), 3600000, 1200000, lat, lon, op, message));
    EXPECT_EQ(message, "3600000 1200000 lies outside the area of Swiss LV95");
    EXPECT_FALSE(FromNationalGrid(System("gk"), 7500000, 5400000, lat, lon, op, message));

    // New Zealand's grid has no operation from ETRS89 but PROJ's ballpark: refused, never used.
    const NationalSystem nz{"nztm",
                            "New Zealand TM",
                            "New Zealand TM",
                            2193,
                            GridStyle::Numeric,
                            XyLabels::XEast,
                            0,
                            3e6,
                            4e6,
                            7e6,
                            "",
                            false,
                            0,
                            0,
                            0,
                            0,
                            ""};
    EXPECT_FALSE(ToNationalGrid(nz, -41.0, 174.0, out, message));
    EXPECT_EQ(message, "No accurate transformation to New Zealand TM here");
}

// Each thread has its own PROJ context: several threads at once give the same metres.
TEST(NationalTransform, ThreadsAgree)
{
    const char* names[] = {"bng", "rd", "lv03", "gk", "lambert72"};
    auto run = [&](std::vector<double>& out) {
        for (int k = 0; k < 50; ++k) {
            for (const char* name : names) {
                NationalCoords grid;
                Message message;
                const double lat = 47.0 + 0.1 * k;
                const double lon = name[0] == 'b' && name[1] == 'n' ? -2.0 : 5.0 + 0.05 * k;
                out.push_back(ToNationalGrid(System(name), lat, lon, grid, message) ? grid.easting : -1.0);
            }
        }
    };
    std::vector<double> results[4];
    std::vector<std::thread> threads;
    for (auto& r : results) threads.emplace_back(run, std::ref(r));
    for (auto& t : threads) t.join();
    for (auto& r : results) EXPECT_EQ(r, results[0]);
}

}  // namespace
}  // namespace norvane

// The German, French and Belgian grids against points their agencies published (the British,
// Dutch, Swiss and Irish ones are in national_transform_test.cpp).
#include "national/grid_folders.h"
#include "national/national_systems.h"
#include "national/national_transform.h"
#include "national_test_support.h"

#include <proj.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace norvane {
namespace {

using testing::Dms;
using testing::System;

// A PROJ pipeline of the test's own, for the steps the published points leave to the reader (a
// UTM grid read back as degrees; a datum's geographic coordinates moved by its agency's grid).
class Step {
public:
    explicit Step(const char* definition)
    {
        context_ = proj_context_create();
        proj_context_set_enable_network(context_, 0);
        const std::vector<std::string> folders = ProjSearchPaths();
        std::vector<const char*> paths;
        for (const std::string& folder : folders) paths.push_back(folder.c_str());
        proj_context_set_search_paths(context_, static_cast<int>(paths.size()), paths.data());
        pj_ = proj_create(context_, definition);
    }
    ~Step()
    {
        proj_destroy(pj_);
        proj_context_destroy(context_);
    }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

    bool Ok() const { return pj_ != nullptr; }

    // Degrees (latitude, longitude) from the step's inverse of grid metres (easting first).
    void Inverse(double easting, double northing, double& lat, double& lon) const
    {
        const PJ_COORD c = proj_trans(pj_, PJ_INV, proj_coord(easting, northing, 0, 0));
        lat = proj_todeg(c.lp.phi);
        lon = proj_todeg(c.lp.lam);
    }

    // Degrees through the step forward.
    void Forward(double& lat, double& lon) const
    {
        const PJ_COORD c = proj_trans(pj_, PJ_FWD, proj_coord(proj_torad(lon), proj_torad(lat), 0, 0));
        lat = proj_todeg(c.lp.phi);
        lon = proj_todeg(c.lp.lam);
    }

private:
    PJ_CONTEXT* context_ = nullptr;
    PJ* pj_ = nullptr;
};

void ExpectGrid(const char* system, double lat, double lon, double easting, double northing, double tolerance)
{
    NationalCoords out;
    Message message;
    ASSERT_TRUE(ToNationalGrid(System(system), lat, lon, out, message)) << system << ": " << message;
    EXPECT_NEAR(out.easting, easting, tolerance) << system << " " << lat << " " << lon;
    EXPECT_NEAR(out.northing, northing, tolerance) << system << " " << lat << " " << lon;
}

// BKG's test data for BeTA2007 (BETA2007testdaten.csv, as copied into PROJ's test suite,
// test/gie/DHDN_ETRS89.gie): the same points in DHDN Gauss-Krüger and ETRS89 UTM, computed
// with the grid Norvane ships, so they agree to the millimetre. The UTM side is read back as
// degrees with a plain UTM step (a projection, no datum). The `gk` rows also check that the
// zone follows the longitude.
TEST(PublishedPoints, GermanyBkgBeta2007TestData)
{
    const Step utm32("+proj=utm +zone=32 +ellps=GRS80");
    const Step utm33("+proj=utm +zone=33 +ellps=GRS80");
    ASSERT_TRUE(utm32.Ok() && utm33.Ok());
    struct Case {
        const char* system;
        double rechtswert, hochwert;
        int utmZone;
        double utmEasting, utmNorthing;
    };
    // clang-format off
    const Case cases[] = {
        {"gk2", 2598417.333192, 5930677.980308, 32, 399340.601863, 5928794.177992},
        {"gk2", 2590840.678885, 5466891.206854, 32, 372799.647928, 5465865.755414},
        {"gk3", 3597874.421966, 5411397.512092, 32, 597759.898637, 5409672.239612},
        {"gk3", 3467781.947036, 6065176.417740, 32, 467726.896147, 6063191.974105},
        {"gk4", 4596699.814954, 5960328.296681, 33, 398811.452821, 5958481.617326},
        {"gk4", 4571363.304563, 5279411.440581, 33, 345930.907036, 5279345.459526},
        {"gk5", 5401685.729154, 5769283.220752, 33, 401589.388272, 5767420.751372},
        {"gk5", 5398959.121385, 5689583.521018, 33, 398863.493307, 5687753.129020},
        {"gk",  2590840.678885, 5466891.206854, 32, 372799.647928, 5465865.755414},
        {"gk",  4568999.833703, 5739119.060681, 33, 361924.813552, 5738688.111797},
        {"gk",  5401685.729154, 5769283.220752, 33, 401589.388272, 5767420.751372},
    };
    // clang-format on
    for (const Case& c : cases) {
        double lat = 0;
        double lon = 0;
        (c.utmZone == 32 ? utm32 : utm33).Inverse(c.utmEasting, c.utmNorthing, lat, lon);
        ExpectGrid(c.system, lat, lon, c.rechtswert, c.hochwert, 0.002);
    }
}

// Bavaria's survey office (LDBV) publishes its geodetic reference points in ETRS89 and in DHDN90
// Gauss-Krüger zone 4 (www.ldbv.bayern.de, "Geodätischer Referenzpunkt" Landau a. d. Isar and
// Schwanstetten). DHDN90 is the state's own realisation, which BeTA2007 approximates: within
// the operation's stated accuracy (0.9 m; measured here 7 cm).
TEST(PublishedPoints, GermanyLdbvReferencePoints)
{
    Message message;
    const NationalOperation* op = NationalOperationOf(System("gk4"), message);
    ASSERT_NE(op, nullptr) << message;
    ExpectGrid("gk4", 48.66575341, 12.66050596, 4548760.15, 5392225.16, op->accuracy);
    ExpectGrid("gk4", 49.29620631, 11.11410287, 4435669.30, 5462504.37, op->accuracy);
    ExpectGrid("gk", 48.66575341, 12.66050596, 4548760.15, 5392225.16, op->accuracy);
}

// IGN's points in RGF93 (ETRS89 in France), Lambert-93 and NTF Lambert II étendu, as kept in
// PROJ's test suite (test/cli/test_cs2cs_ignf.yaml: "calculated by other means"): the
// same points given as RGF93 degrees (to the IGNF Géoportail projection) and as Lambert II
// étendu (to Lambert-93 and the Géoportail projection; the two descriptions differ by up to
// 6 mm). Lambert-93 is a projection of RGF93; Lambert II étendu goes through the NTF to RGF93
// grid, stated good to 1 m, and agrees with IGN's own grid computation within 6 mm: both within
// 1 cm, so a fallback to a Helmert set (metres) fails.
TEST(PublishedPoints, FranceIgnPoints)
{
    struct Case {
        double lonD, lonM, lonS, latD, latM, latS;  // RGF93
        double l93East, l93North;
        double l2eEast, l2eNorth;
    };
    // clang-format off
    const Case cases[] = {
        { 2, 20, 11.4239243, 50, 23, 59.7718445,  652760.737, 7033791.243,  600000.0000, 2600545.4523},
        {-3, 57, 49.4051448, 48, 35, 59.7121716,  187194.062, 6855928.882,  135638.3592, 2418760.4094},
        { 7, 44, 12.1439796, 48, 35, 59.7832558, 1049052.258, 6843776.562,  998137.3947, 2413822.2844},
        { 2, 20, 11.4951975, 46, 47, 59.8029841,  649398.872, 6633524.191,  600000.0000, 2200000.0000},
        {-1, 15, 48.9240599, 44,  5, 59.8251878,  358799.172, 6342652.486,  311552.5340, 1906457.4840},
        { 6, 50, 12.2276489, 44,  6,  0.0517019, 1007068.686, 6340907.237,  960488.4138, 1910172.8812},
        // Just south of the border in the Pyrenees, outside NTF's area: Lambert-93 only.
        { 2, 20, 11.7754730, 42, 18,  0.0824436,  645204.279, 6133556.746,  0,           0},
    };
    // clang-format on
    for (const Case& c : cases) {
        const double lat = Dms(c.latD, c.latM, c.latS);
        const double lon = Dms(c.lonD, c.lonM, c.lonS);
        ExpectGrid("lambert93", lat, lon, c.l93East, c.l93North, 0.01);
        if (c.l2eEast != 0) ExpectGrid("lambert2e", lat, lon, c.l2eEast, c.l2eNorth, 0.01);
    }
}

// Belgian Lambert 72 as NGI defines it: its worked example (50°40'46.461" N 5°48'26.533" E on
// BD72 is x 251763.204, y 153034.174; also EPSG Guidance Note 7-2's example of the Belgian
// Lambert) and the three sample points NGI/IGN-B listed in 1999 (MapRef's copy). These are BD72
// degrees: they are taken to ETRS89 with NGI's own BD72 to ETRS89 grid, which Norvane's
// operation then takes back, so this holds the projection to NGI's definition (the older
// EPSG:31300 is 4 cm off in y) and the grid's round trip to the millimetre.
TEST(PublishedPoints, BelgiumNgiPoints)
{
    const Step bd72ToEtrs89("+proj=hgridshift +grids=be_ign_bd72lb72_etrs89lb08.tif");
    ASSERT_TRUE(bd72ToEtrs89.Ok());
    struct Case {
        double latD, latM, latS, lonD, lonM, lonS;  // BD72
        double x, y;                                // Lambert 72
        double tolerance;
    };
    // clang-format off
    const Case cases[] = {
        {50, 40, 46.461,   5, 48, 26.533,   251763.204, 153034.174, 0.005},
        {51, 18, 39.48882, 3, 10,  3.41519, 66333.00,   222966.00,  0.01},
        {51,  8, 10.75864, 5, 27, 47.75844, 226696.00,  203425.00,  0.01},
        {50, 29, 57.14179, 4,  3,  1.99697, 127514.00,  132032.00,  0.01},
    };
    // clang-format on
    for (const Case& c : cases) {
        double lat = Dms(c.latD, c.latM, c.latS);
        double lon = Dms(c.lonD, c.lonM, c.lonS);
        bd72ToEtrs89.Forward(lat, lon);
        ExpectGrid("lambert72", lat, lon, c.x, c.y, c.tolerance);
    }
}

// Austria: no point published in both ETRS89 and MGI was at hand. BEV publishes its Austria-wide
// 7-parameter set (ETRS89 to MGI: 577.326 m, 90.129 m, 463.919 m, 5.137", 1.474", 5.297",
// 2.4232 ppm, position vector; EPSG's "MGI to ETRS89 (1)") and says its residuals reach about 1.5 m, while
// the GIS-Grid is good to 15 cm: the two must agree within 1.5 m everywhere in Austria. A wrong zone, axis or
// grid direction is off by hundreds of metres.
TEST(PublishedPoints, AustriaAgreesWithBevHelmertSet)
{
    struct Case {
        const char* system;
        double lonZero, falseEasting;
        double lat, lon;
    };
    // clang-format off
    const Case cases[] = {
        {"at-m28", 10.3333333333333, 150000, 47.26, 11.39},  // Innsbruck
        {"at-m28", 10.3333333333333, 150000, 47.50, 9.75},   // Bregenz
        {"at-m31", 13.3333333333333, 450000, 47.80, 13.04},  // Salzburg
        {"at-m31", 13.3333333333333, 450000, 46.62, 14.31},  // Klagenfurt
        {"at-m34", 16.3333333333333, 750000, 48.21, 16.37},  // Vienna
        {"at-m34", 16.3333333333333, 750000, 47.07, 15.44},  // Graz
    };
    // clang-format on
    PJ_CONTEXT* context = proj_context_create();
    proj_context_set_enable_network(context, 0);
    for (const Case& c : cases) {
        const std::string mgi = "+proj=tmerc +lat_0=0 +lon_0=" + std::to_string(c.lonZero) +
                                " +k=1 +x_0=" + std::to_string(c.falseEasting) +
                                " +y_0=0 +ellps=bessel"
                                " +towgs84=577.326,90.129,463.919,5.137,1.474,5.297,2.4232 +type=crs";
        PJ* helmert = proj_create_crs_to_crs(
            context, "+proj=longlat +ellps=GRS80 +towgs84=0,0,0,0,0,0,0 +type=crs", mgi.c_str(), nullptr);
        ASSERT_NE(helmert, nullptr);
        const PJ_COORD bev = proj_trans(helmert, PJ_FWD, proj_coord(c.lon, c.lat, 0, 0));
        proj_destroy(helmert);
        ExpectGrid(c.system, c.lat, c.lon, bev.xy.x, bev.xy.y, 1.5);
    }
    proj_context_destroy(context);
}

}  // namespace
}  // namespace norvane

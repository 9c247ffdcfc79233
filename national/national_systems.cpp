// The table of national grid systems.
#include "national/national_systems.h"

#include <cmath>

namespace norvane {
namespace {

// EPSG codes and axis order checked against PROJ 9.1's database: every CRS here has easting
// first after proj_normalize_for_visualization (the DHDN and MGI grids are northing-first in
// EPSG). Ranges: the CRS's area of use in its own metres, widened a little.
// preferredOperation: for Austria PROJ ranks the 1.5 m Helmert "MGI to ETRS89 (1)" first with
// AT_GIS_GRID present (the grid operation is superseded by one whose newer grid Norvane cannot
// ship).
// Area: EPSG limits DHDN zone 5 to the corner of Bavaria east of 13.5° E, but BETA2007 covers all
// of Germany, and the Gauss-Krüger zone by longitude gives zone 5 east of 13.5° E.
// clang-format off
constexpr NationalSystem Systems[] = {
    {"bng",         "British National Grid",           "the British National Grid",            27700, GridStyle::BngLetters,  XyLabels::XEast, 0, 700000, 0, 1300000, "", false, 0, 0, 0, 0, "OSGB36 to ETRS89 (2)"},
    {"irish",       "Irish Grid",                      "the Irish Grid",                       29903, GridStyle::IrishLetter, XyLabels::XEast, 0, 500000, 0, 500000, "", false, 0, 0, 0, 0, "TM75 to ETRS89 (2)"},
    {"itm",         "Irish Transverse Mercator",       "Irish Transverse Mercator",            2157,  GridStyle::Numeric,     XyLabels::XEast, 400000, 800000, 500000, 1000000, "", false, 0, 0, 0, 0, "IRENET95 to ETRS89 (1)"},
    {"lv95",        "Swiss LV95",                      "Swiss LV95",                           2056,  GridStyle::Numeric,     XyLabels::YEast, 2480000, 2840000, 1070000, 1300000, "", false, 0, 0, 0, 0, "CH1903+ to ETRS89 (1)"},
    {"lv03",        "Swiss LV03",                      "Swiss LV03",                           21781, GridStyle::Numeric,     XyLabels::YEast, 480000, 840000, 70000, 300000, "", false, 0, 0, 0, 0, "CH1903 to ETRS89 (2)"},
    {"rd",          "Dutch RD",                        "Dutch RD",                             28992, GridStyle::Numeric,     XyLabels::XEast, -50000, 340000, 250000, 680000, "", false, 0, 0, 0, 0, "Amersfoort to ETRS89 (9)"},
    {"gk2",         "Gauss-Krüger zone 2 (DHDN)",      "Gauss-Krüger zone 2",                  31466, GridStyle::Numeric,     XyLabels::YEast, 2250000, 2750000, 5200000, 6150000, "", false, 0, 0, 0, 0, "DHDN to ETRS89 (8)"},
    {"gk3",         "Gauss-Krüger zone 3 (DHDN)",      "Gauss-Krüger zone 3",                  31467, GridStyle::Numeric,     XyLabels::YEast, 3250000, 3750000, 5200000, 6150000, "", false, 0, 0, 0, 0, "DHDN to ETRS89 (8)"},
    {"gk4",         "Gauss-Krüger zone 4 (DHDN)",      "Gauss-Krüger zone 4",                  31468, GridStyle::Numeric,     XyLabels::YEast, 4250000, 4750000, 5200000, 6150000, "", false, 0, 0, 0, 0, "DHDN to ETRS89 (8)"},
    {"gk5",         "Gauss-Krüger zone 5 (DHDN)",      "Gauss-Krüger zone 5",                  31469, GridStyle::Numeric,     XyLabels::YEast, 5250000, 5750000, 5200000, 6150000, "", false, 47.27, 13.5, 55.09, 15.04, "DHDN to ETRS89 (8)"},
    {"gk",          "Gauss-Krüger (zone by longitude)", "Gauss-Krüger",                        0,     GridStyle::Numeric,     XyLabels::YEast, 2250000, 5750000, 5200000, 6150000, "", false, 0, 0, 0, 0, "DHDN to ETRS89 (8)"},
    {"at-m28",      "Austria M28 (MGI)",               "Austria M28",                          31284, GridStyle::Numeric,     XyLabels::YEast, -50000, 350000, 5050000, 5500000, "MGI to ETRS89 (5)", true, 0, 0, 0, 0, "MGI to ETRS89 (5)"},
    {"at-m31",      "Austria M31 (MGI)",               "Austria M31",                          31285, GridStyle::Numeric,     XyLabels::YEast, 250000, 650000, 5050000, 5500000, "MGI to ETRS89 (5)", true, 0, 0, 0, 0, "MGI to ETRS89 (5)"},
    {"at-m34",      "Austria M34 (MGI)",               "Austria M34",                          31286, GridStyle::Numeric,     XyLabels::YEast, 550000, 950000, 5050000, 5500000, "MGI to ETRS89 (5)", true, 0, 0, 0, 0, "MGI to ETRS89 (5)"},
    {"lambert93",   "France Lambert-93",               "France Lambert-93",                    2154,  GridStyle::Numeric,     XyLabels::XEast, 0, 1300000, 6000000, 7200000, "", false, 0, 0, 0, 0, "RGF93 v1 to ETRS89 (1)"},
    {"lambert2e",   "France Lambert II étendu (NTF)",  "France Lambert II étendu",             27572, GridStyle::Numeric,     XyLabels::XEast, 0, 1300000, 1600000, 2800000, "", false, 0, 0, 0, 0, "ETRS89 to NTF (3)"},
    {"lambert72",   "Belgian Lambert 72",              "Belgian Lambert 72",                   31370, GridStyle::Numeric,     XyLabels::XEast, 0, 320000, 0, 320000, "", false, 0, 0, 0, 0, "BD72 to ETRS89 (3)"},
    {"lambert2008", "Belgian Lambert 2008",            "Belgian Lambert 2008",                 3812,  GridStyle::Numeric,     XyLabels::XEast, 480000, 820000, 480000, 820000, "", false, 0, 0, 0, 0, "Belgian Lambert 2008"},
};
// clang-format on
constexpr std::size_t SystemCount = sizeof Systems / sizeof Systems[0];
static_assert(SystemCount == 18, "the systems of the CLI's --list");

constexpr std::size_t FirstGaussKrueger = 6;  // gk2

}  // namespace

const NationalSystem* NationalSystems(std::size_t& count)
{
    count = SystemCount;
    return Systems;
}

const NationalSystem* FindNationalSystem(std::string_view name)
{
    for (const NationalSystem& system : Systems) {
        if (system.name == name) return &system;
    }
    return nullptr;
}

const NationalSystem& GaussKruegerZoneOf(double lon)
{
    // Zone z has its central meridian at 3z degrees; NaN and far longitudes clamp.
    double zone = std::round(lon / 3.0);
    if (!(zone >= 2.0)) zone = 2.0;
    if (zone > 5.0) zone = 5.0;
    return Systems[FirstGaussKrueger + static_cast<std::size_t>(zone) - 2];
}

const NationalSystem* GaussKruegerZoneOfEasting(double easting)
{
    if (!(easting >= 2000000.0 && easting < 6000000.0)) return nullptr;
    const auto zone = static_cast<std::size_t>(easting / 1000000.0);
    return &Systems[FirstGaussKrueger + zone - 2];
}

}  // namespace norvane

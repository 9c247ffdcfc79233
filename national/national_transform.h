// ETRS89 (taken as WGS 84) to and from a national grid through PROJ's official operation.
#pragma once

#include "national/national_systems.h"

#include "core/message.h"

#include <string>

namespace norvane {

// Why a system has no operation when PROJ's database is not found.
inline constexpr char ProjDatabaseMissing[] = "PROJ's database proj.db not found";

// The operation used for a point: PROJ's name ("Inverse of OSGB36 to ETRS89 (2) + British
// National Grid"), its accuracy in metres (negative when PROJ gives none, which is refused
// before any point is answered) and the grid files it reads, joined by ", " (may be empty).
struct NationalOperation {
    std::string name;
    double accuracy = -1.0;
    std::string grids;
    std::string area;  // the target CRS's area of use as PROJ names it
};

// A point in a national grid, metres, easting first whatever the CRS's axis order, and the
// system it is in (for `gk`, the zone chosen).
struct NationalCoords {
    const NationalSystem* system = nullptr;
    double easting = 0.0;
    double northing = 0.0;
    const NationalOperation* operation = nullptr;  // owned by this thread's cache
};

// Transforms an ETRS89 point (degrees; WGS 84 as GPS receivers give it is taken as ETRS89) into
// `system`. Fails with `message` set when no accurate operation exists ("No accurate
// transformation to British National Grid here"), when PROJ's database or the operation's grid
// file is not found ("Cannot transform to British National Grid: grid file
// uk_os_OSTN15_NTv2_OSGBtoETRS.tif not found"), when the point lies outside the system's area of
// use ("N 40 00.000 E 2 00.000 lies outside the area of the British National Grid"), or when PROJ
// cannot compute it ("Cannot transform ... to ...: " and PROJ's reason). Uses this thread's PROJ context,
// created on first use.
bool ToNationalGrid(const NationalSystem& system, double lat, double lon, NationalCoords& out,
                    Message& message);

// The inverse: grid metres (easting first) to ETRS89 degrees, with the operation used. `gk`
// takes its zone from the Rechtswert's leading digit. Fails as ToNationalGrid does; a point
// outside the area is named as the grid text would be written.
bool FromNationalGrid(const NationalSystem& system, double easting, double northing, double& lat, double& lon,
                      const NationalOperation*& operation, Message& message);

// FromNationalGrid for the British National Grid through the same operation built from its PROJ
// string, without PROJ's database: the same point, to the bit, in a few milliseconds on a
// thread's first use instead of about 0.1 s. For readers that may run on the window's thread.
bool FromBritishGrid(double easting, double northing, double& lat, double& lon, Message& message);

// The operation this thread uses for a system (for `gk`, zone 3), or nullptr with `message`
// set when none is accurate. For the tests and the benchmark.
const NationalOperation* NationalOperationOf(const NationalSystem& system, Message& message);

// "OSTN15 grid" style summary for the page: the operation's name, its grids and "about 0.03 m"
// ("Inverse of OSGB36 to ETRS89 (2) + British National Grid (uk_os_OSTN15_NTv2_OSGBtoETRS.tif),
// about 0.03 m").
Message DescribeOperation(const NationalOperation& operation);

}  // namespace norvane

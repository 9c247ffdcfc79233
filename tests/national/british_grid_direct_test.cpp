// The British grid read without PROJ's database (the readers' path, which may run on the window's
// thread) gives what the database's operation gives: the same points to the bit, the same
// refusals, across the grid and beyond its edges.
#include "national/national_systems.h"
#include "national/national_transform.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace norvane {
namespace {

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(BritishGridDirect, ReadsWhatTheDatabasesOperationReads)
{
    const NationalSystem& bng = *FindNationalSystem("bng");
    Message message;
    const NationalOperation* chosen = NationalOperationOf(bng, message);
    ASSERT_NE(chosen, nullptr) << message;
    EXPECT_EQ(chosen->name, "Inverse of OSGB36 to ETRS89 (2) + British National Grid");

    int read = 0;
    int refused = 0;
    // Every 7.3 km over the grid's square and 100 km beyond it, fractions of a metre included.
    for (double e = -100000.37; e < 800000; e += 7300.11) {
        for (double n = -100000.52; n < 1400000; n += 7300.07) {
            double dbLat = 0, dbLon = 0, lat = 0, lon = 0;
            Message dbMessage, directMessage;
            const NationalOperation* operation = nullptr;
            const bool dbRead = FromNationalGrid(bng, e, n, dbLat, dbLon, operation, dbMessage);
            const bool directRead = FromBritishGrid(e, n, lat, lon, directMessage);
            ASSERT_EQ(directRead, dbRead) << e << " " << n;
            if (!dbRead) {
                EXPECT_EQ(directMessage, dbMessage);
                ++refused;
                continue;
            }
            ++read;
            ASSERT_TRUE(SameBits(lat, dbLat) && SameBits(lon, dbLon)) << e << " " << n;
        }
    }
    EXPECT_GT(read, 3000);
    EXPECT_GT(refused, 3000);
}

}  // namespace
}  // namespace norvane

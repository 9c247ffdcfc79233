#include "geodesy/datum_catalogue.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace norvane {
namespace {

// The names are keys that stored settings index by position; a typo "fixed" or a row moved
// would silently change what users' saved choices mean.
TEST(DatumCatalogue, NamesInOrderIncludingHistoricalSpellings)
{
    EXPECT_STREQ(Datums[0].name, "WGS-84");
    EXPECT_STREQ(Datums[1].name, "NAD27");
    EXPECT_STREQ(Datums[41].name, "Easter lsland 1967");
    EXPECT_STREQ(Datums[93].name, "Provisional South American 1956 mean");
    EXPECT_STREQ(Datums[118].name, "Unites Arab Emirates (Nahrwan)");
    EXPECT_STREQ(Datums[123].name, "Zanderij");

    // FNV-1a of all names joined by newlines, computed from the published list.
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (std::size_t i = 0; i < Datums.size(); ++i) {
        std::string name = Datums[i].name;
        if (i > 0) name.insert(0, "\n");
        for (const unsigned char c : name) {
            hash ^= c;
            hash *= 0x100000001b3u;
        }
    }
    EXPECT_EQ(hash, 0x29a1b1c6f364bea5u);
}

// Plain and position-weighted column sums of the published table (exact decimal sums): a
// mistyped digit or two rows swapped shows up here.
TEST(DatumCatalogue, ColumnSumsMatchThePublishedTable)
{
    struct Column {
        double DatumRecord::*field;
        double sum, weighted, tolerance;
    };
    const Column columns[] = {
        {&DatumRecord::da, -6181.998, -236586.883, 1e-7},
        {&DatumRecord::df, -21.28855079, -1188.51381488, 1e-9},
        {&DatumRecord::dx, -5366.0, -364939.0, 0},
        {&DatumRecord::dy, 3791.0, 347288.0, 0},
        {&DatumRecord::dz, 2008.0, 104336.0, 0},
    };
    for (const Column& column : columns) {
        double sum = 0, weighted = 0;
        for (std::size_t i = 0; i < Datums.size(); ++i) {
            sum += Datums[i].*column.field;
            weighted += static_cast<double>(i + 1) * (Datums[i].*column.field);
        }
        EXPECT_NEAR(sum, column.sum, column.tolerance);
        EXPECT_NEAR(weighted, column.weighted, column.tolerance * 100);
    }
}

TEST(DatumCatalogue, ParamsOf)
{
    const DatumParams wgs84 = ParamsOf(Datums[0]);
    EXPECT_EQ(wgs84.a, 6378137.0);
    EXPECT_DOUBLE_EQ(wgs84.invFlattening, 298.257223563);
    EXPECT_EQ(wgs84.dx, 0.0);
    EXPECT_EQ(wgs84.dy, 0.0);
    EXPECT_EQ(wgs84.dz, 0.0);

    // Rows of zeros are the WGS 84 row, bit for bit.
    for (const int row : {49, 53, 80, 108}) {
        const DatumParams p = ParamsOf(Datums[static_cast<std::size_t>(row)]);
        EXPECT_EQ(p.a, wgs84.a) << row;
        EXPECT_EQ(p.invFlattening, wgs84.invFlattening) << row;
    }

    // NAD83 differs only by a flattening larger by 1.6e-11: 1/f slightly below WGS 84's.
    const DatumParams nad83 = ParamsOf(Datums[2]);
    EXPECT_EQ(nad83.a, 6378137.0);
    EXPECT_LT(nad83.invFlattening, wgs84.invFlattening);
    EXPECT_NEAR(1 / nad83.invFlattening - 1 / wgs84.invFlattening, 1.6e-11, 1e-17);

    // NAD27 (Clarke 1866): negative da and df make the ellipsoid longer and flatter.
    const DatumParams nad27 = ParamsOf(Datums[1]);
    EXPECT_DOUBLE_EQ(nad27.a, 6378206.4);
    EXPECT_NEAR(nad27.invFlattening, 294.9786982, 1e-6);
    EXPECT_EQ(nad27.dx, -8.0);
    EXPECT_EQ(nad27.dy, 160.0);
    EXPECT_EQ(nad27.dz, 176.0);

    for (double DatumRecord::*field :
         {&DatumRecord::da, &DatumRecord::df, &DatumRecord::dx, &DatumRecord::dy, &DatumRecord::dz}) {
        EXPECT_EQ(Datums[35].*field, Datums[36].*field);
    }
}

}  // namespace
}  // namespace norvane

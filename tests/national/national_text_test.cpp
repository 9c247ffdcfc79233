// Writing and reading national grid texts: every reading rule in one table, letters both ways.
#include "national/national_text.h"
#include "national/national_systems.h"
#include "national_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace norvane {
namespace {

using testing::System;

// The writer rounds both numbers to whole metres first and only then picks the square, so the
// order of those two steps shows in the results. For 299999.5 99999.5 the rounded pair is 300000
// 100000, which belongs to ST with zero remainders; choosing the square from the unrounded pair
// would name its south-west neighbour instead.
TEST(NationalText, Writes)
{
    // Each row pairs unrounded metres with the complete text expected, including the blanks and
    // the zeros that pad a letter reference to five digits. Systems without letters get plain
    // whole numbers and no padding.
    struct Case {
        const char* system;
        double easting, northing;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {"bng",   530079.5,   180239.5,   "TQ 30080 80240"},  // half away from zero
        {"bng",   530079.49,  180240.49,  "TQ 30079 80240"},
        {"bng",   0.4,        0.4,        "SV 00000 00000"},  // the false origin's square
        {"bng",   699999.4,   1299999.4,  "JM 99999 99999"},  // the north-east corner square
        {"bng",   299999.5,   99999.5,    "ST 00000 00000"},  // rounding carries into the next squares
        {"bng",   460000,     1216000,    "HP 60000 16000"},  // Shetland
        {"bng",   -10,        5000,       "-10 5000"},        // no square: numbers
        {"irish", 315904,     234671,     "O 15904 34671"},
        {"irish", 15000,      450000,     "A 15000 50000"},
        {"irish", 499999,     0,          "Z 99999 00000"},
        {"itm",   715830.4,   734697.6,   "715830 734698"},
        {"rd",    -0.5,       463000.5,   "-1 463001"},       // half away from zero below zero too
        {"lv95",  2600000,    1200000,    "2600000 1200000"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The comparison is exact, so a change in spacing, padding or letter case fails here as
        // well as a wrong number.
        EXPECT_EQ(FormatNationalText(System(c.system), c.easting, c.northing), c.text) << c.system;
    }
}

// Every British 100 km square's letters read back to the square that wrote them.
TEST(NationalText, BritishLettersRoundTrip)
{
    // Seven columns by thirteen rows of 100 km squares cover the whole lettered area, 0 to 700 km
    // east and 0 to 1300 km north. A larger bound would produce plain numbers instead of letters,
    // and the half metre expected below would no longer hold.
    for (int e = 0; e < 7; ++e) {
        for (int n = 0; n < 13; ++n) {
            // The offsets inside the square are below 10 km, so their digits begin with a zero.
            // For e = 5 and n = 1 the text is TQ 01234 05678; a writer that dropped the padding
            // would give four digits, which read back as a different place.
            const std::string text =
                FormatNationalText(System("bng"), e * 100000.0 + 1234, n * 100000.0 + 5678);
            // Zero is not an expected result for any square, so a reader that reports success
            // without setting its outputs is still caught.
            double easting = 0;
            double northing = 0;
            Message message;
            ASSERT_TRUE(ReadNationalText(System("bng"), text, easting, northing, message)) << text << message;
            // Reading does not return the number written but the middle of the one-metre square
            // that five digits name, hence the extra half. With e = 5 the easting written is
            // 501234 and the one read is 501234.5. Halves are exact in a double, so no tolerance
            // is needed.
            EXPECT_EQ(easting, e * 100000.0 + 1234.5) << text;
            EXPECT_EQ(northing, n * 100000.0 + 5678.5) << text;
        }
    }
    // The Irish Grid has one letter for each of its 5 by 5 squares. The offsets 10 and 20 need
    // three or more leading zeros, a harder case for the padding than the British loop.
    for (int e = 0; e < 5; ++e) {
        for (int n = 0; n < 5; ++n) {
            const std::string text =
                FormatNationalText(System("irish"), e * 100000.0 + 10, n * 100000.0 + 20);
            double easting = 0;
            double northing = 0;
            Message message;
            ASSERT_TRUE(ReadNationalText(System("irish"), text, easting, northing, message)) << text;
            EXPECT_EQ(easting, e * 100000.0 + 10.5) << text;
            EXPECT_EQ(northing, n * 100000.0 + 20.5) << text;
        }
    }
}

// Letter references give the centre of the square their digits name, so the offset depends on the
// digit count: TQ 3008 8024 names a 10 m square and reads as 530085 180245, while TQ alone gives
// 550000 150000, the middle of 100 km. Plain numbers come back exactly as typed. Labels override
// the order of the numbers, and what X means depends on the system: it is the northing for lv03
// but the easting for rd.
TEST(NationalText, Reads)
{
    struct Case {
        const char* system;
        const char* text;
        // Only the easting is looked at to decide whether a row is a refusal, so a refused row
        // needs the NaN there.
        double easting, northing;  // NaN: refused with `message`
        // Compared for refused rows only; accepted rows leave it empty and whatever the reader put
        // in its message is not checked.
        const char* message;
    };
    const double no = std::nan("");
    // clang-format off
    const Case cases[] = {
        // letter references: centre of the square named, any case, blanks optional
        {"bng",   "TQ 30080 80240",            530080.5, 180240.5, ""},
        {"bng",   "tq3008080240",              530080.5, 180240.5, ""},
        {"bng",   "  Tq 3008 8024 ",           530085,   180245,   ""},
        {"bng",   "TQ",                        550000,   150000,   ""},
        {"bng",   "NN 1 7",                    215000,   775000,   ""},
        {"bng",   "TQ 300 8024",               no, no, "A British National Grid reference has the same number of digits, at most 5, for its easting and its northing"},
        {"bng",   "TQ 123456 123456",          no, no, "A British National Grid reference has the same number of digits, at most 5, for its easting and its northing"},
        {"bng",   "TQ 30080 8024",             no, no, "A British National Grid reference has the same number of digits, at most 5, for its easting and its northing"},
        {"bng",   "AA 12 34",                  no, no, "AA names no 100 km square of the British National Grid"},
        {"bng",   "TI 12 34",                  no, no, "TI names no 100 km square of the British National Grid"},
        {"irish", "O 15904 34671",             315904.5, 234671.5, ""},
        {"irish", "o1590434671",               315904.5, 234671.5, ""},
        {"irish", "I 1 2",                     no, no, "I names no 100 km square of the Irish Grid"},
        // numbers: blanks, comma, slash, semicolon; decimals; thousands marks
        {"bng",   "530080 180240",             530080,   180240,   ""},
        {"itm",   "715830,734697",             715830,   734697,   ""},
        {"itm",   "715830.25 / 734697.75",     715830.25, 734697.75, ""},
        {"rd",    "155000;463000",             155000,   463000,   ""},
        {"rd",    "-7000.5 463000",            -7000.5,  463000,   ""},
        {"lv95",  "2'600'000 1'200'000",       2600000,  1200000,  ""},
        {"lv95",  "2\xE2\x80\x99" "600\xE2\x80\x99" "000 / 1\xE2\x80\x99" "200\xE2\x80\x99" "000", 2600000, 1200000, ""},
        {"lv95",  "2 600 000 / 1 200 000",     2600000,  1200000,  ""},
        {"lv03",  "600 000, 200 000",          600000,   200000,   ""},
        // labels: E/N, R/H, X/Y as the system names its axes, "=" or ":", either order
        {"bng",   "E 530080 N 180240",         530080,   180240,   ""},
        {"bng",   "N 180240 E 530080",         530080,   180240,   ""},
        {"gk3",   "R 3500000 H 5400000",       3500000,  5400000,  ""},
        {"gk3",   "H5400000 R3500000",         3500000,  5400000,  ""},
        {"gk",    "y=4500000 x=5400000",       4500000,  5400000,  ""},
        {"lv95",  "Y 2600000 X 1200000",       2600000,  1200000,  ""},
        {"lv03",  "x=200000 y=600000",         600000,   200000,   ""},
        {"rd",    "x=155000 y=463000",         155000,   463000,   ""},
        {"rd",    "y: 463000, x: 155000",      155000,   463000,   ""},
        {"lambert93", "X 652000 Y 6862000",    652000,   6862000,  ""},
        {"at-m34", "y=10000 x=340000",         no, no, "Austria M34 Rechtswerte lie between 550,000 and 950,000"},
        {"rd",    "x=155000 x=463000",         no, no, "Both numbers are labelled as the easting"},
        // range: a number of another system or typed wrongly
        {"lv95",  "600000 200000",             no, no, "Swiss LV95 eastings lie between 2,480,000 and 2,840,000"},
        {"lv95",  "2600000 200000",            no, no, "Swiss LV95 northings lie between 1,070,000 and 1,300,000"},
        {"lv03",  "2600000 1200000",           no, no, "Swiss LV03 eastings lie between 480,000 and 840,000"},
        {"gk3",   "500000 5400000",            no, no, "Gauss-Krüger zone 3 Rechtswerte lie between 3,250,000 and 3,750,000"},
        {"rd",    "463000 155000",             no, no, "Dutch RD eastings lie between -50,000 and 340,000"},
        // shapes that are not two numbers
        {"rd",    "155000",                    no, no, "Expected an easting and a northing of Dutch RD, e.g. 145000 465000"},
        {"rd",    "155000 463000 12",          no, no, "Expected an easting and a northing of Dutch RD, e.g. 145000 465000"},
        {"rd",    "155000,463000,12",          no, no, "Expected an easting and a northing of Dutch RD, e.g. 145000 465000"},
        {"rd",    "155,000 463,000",           no, no, "Expected an easting and a northing of Dutch RD, e.g. 145000 465000"},
        {"rd",    "155000. 463000",            no, no, "Expected an easting and a northing of Dutch RD, e.g. 145000 465000"},
        {"rd",    "1'55000 463000",            no, no, "Expected an easting and a northing of Dutch RD, e.g. 145000 465000"},
        {"rd",    "Q 155000 463000",           no, no, "Expected an easting and a northing of Dutch RD, e.g. 145000 465000"},
        {"rd",    "",                          no, no, "Expected an easting and a northing of Dutch RD, e.g. 145000 465000"},
        {"rd",    "1e5 463000",                no, no, "Expected an easting and a northing of Dutch RD, e.g. 145000 465000"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // No accepted row expects -1, so outputs left untouched by a successful read show up as a
        // mismatch.
        double easting = -1;
        double northing = -1;
        Message message;
        const bool read = ReadNationalText(System(c.system), c.text, easting, northing, message);
        // NaN is unequal even to itself, so the marker has to be found with isnan; comparing with
        // == would send every refused row into the accepting branch.
        if (std::isnan(c.easting)) {
            EXPECT_FALSE(read) << c.text;
            // The whole sentence is compared, which also proves that the refusal came for the
            // intended reason: rd with 463000 155000 must fail on its easting range, not on its
            // shape.
            EXPECT_EQ(message, c.message) << c.text;
        } else {
            // A failure here ends the test and leaves later rows unchecked, because the values
            // below mean nothing without a successful read. The refused branch carries on to the
            // next row.
            ASSERT_TRUE(read) << c.text << ": " << message;
            EXPECT_EQ(easting, c.easting) << c.text;
            EXPECT_EQ(northing, c.northing) << c.text;
        }
    }
}

// The shape test looks at letters and digit counts alone. Passing it does not mean the text can be
// read: AA 12 34 passes here, yet ReadNationalText refuses it because no such square exists.
TEST(NationalText, BngLetterShape)
{
    EXPECT_TRUE(IsBngLetterShape("TQ 30080 80240"));
    // Digits are optional, in line with the reader, which takes the bare letters as the whole
    // square.
    EXPECT_TRUE(IsBngLetterShape("tq"));
    EXPECT_TRUE(IsBngLetterShape("AA 12 34"));  // the shape; the letters name no square
    EXPECT_FALSE(IsBngLetterShape("TQ 300 80240"));
    // Three digits cannot be split evenly between easting and northing.
    EXPECT_FALSE(IsBngLetterShape("TQ 123"));
    // A single letter is the form of an Irish reference, not a British one.
    EXPECT_FALSE(IsBngLetterShape("T 12 34"));
    EXPECT_FALSE(IsBngLetterShape("TQ 12 34 N"));
    EXPECT_FALSE(IsBngLetterShape("TQA 12 34"));
}

}  // namespace
}  // namespace norvane
